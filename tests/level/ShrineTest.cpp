/*
 * Plays a level up to the shrine at its end and checks which rewards it gives, which popups it
 * shows in what order, and when the level ends. StartStage must come first, since it writes the
 * preferences and the remote stage data that the road is then built on; Reach loads that road,
 * counts task progress and runs until a ball arrives. From there Answer steps through the popups,
 * and each step also checks that the level has not ended yet. The last test plays nothing and
 * reads the claim list straight from the stage data.
 */
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "playtest/Bot.h"
#include "roads/shrine/RewardShrineController.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelFunnelController.h"
#include "session/skins/SkinContainer.h"
#include "support/RoadTest.h"

namespace vorrkal {
namespace {

const std::string kSkin = R"({"ID": "skin", "Value": "random"})";
// The amount travels as quoted text, so a test can also pass one that is not a whole number, such
// as 1.5.
std::string Money(const std::string& value) { return R"({"ID": "money", "Value": ")" + value + "\"}"; }

class ShrineTest : public support::RoadTest {
protected:
    /// At a level that has opened several skins, in the first of two stages.
    void StartStage(const std::string& members) {
        Prefs::SetInt("_first_login", 1);
        Prefs::SetInt("upgrade_tutorial", 1);
        LevelFunnelController::SetVirtualLevelIndex(30);
        // The members are spliced as raw JSON into the first stage, after chain_count. The caller
        // passes no outer braces and no trailing comma, and has to close any array it opens,
        // because the text that follows closes only the stage and the list.
        StartGame({{"reachable_level_end_data_v2",
                    R"({"is_reachable_level_end_active": true, "LevelEndDatas": [{"chain_count": 2, )" + members +
                        "}, {}]}"}});
    }
    /// Runs until the first of a swarm has reached the shrine.
    void Reach() {
        LoadRoad("");
        // Subscribed before the first throw, so that no progress made during the run is missed. A
        // task that is never reported reads as 0 from the map.
        Bus().Subscribe<GameEvents::OnTaskProgressed>(
            *game, [this](const GameEvents::OnTaskProgressed& task) { ++tasks[task.TaskType]; });
        playtest::Bot(*game).Throw(0);
        RollSwarm(40, 58);
        game->Until("OnLevelEndShrineReached");
    }
    std::string Popup() const { return game->State().Get("popup", ""); }
    /// `shot` heads the photograph's name, which must differ where two tests meet the same popup.
    void Answer(const std::string& popup, const std::string& button, const std::string& shot = "shrine-") {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on and may report further failures after this one.
        ASSERT_TRUE(game->WaitFor([&] { return Popup() == popup; }, 5)) << popup << " is not " << Popup();
        game->Wait(1);
        Photograph(shot + popup);
        EXPECT_EQ(game->EventCount("OnGameEnded"), 0);
        game->Tap(button);
    }
    void PhotographSequence(const std::string& name) {
        // The wait stands in the loop's step and so follows each photograph: five pictures at 0,
        // 0.6, 1.2, 1.8 and 2.4 s, and 3 s gone on return.
        for (int i = 0; i < 5; ++i, game->Wait(0.6)) Photograph(name + std::to_string(i));
    }
    static SkinContainer::Skins Candidates() { return SkinContainer::Instance().GetAllUnlockedAndNotPurchasedSkins(); }

    std::map<TaskType, int> tasks;
};

TEST_F(ShrineTest, APortalGivesItsRewardsUnlocksTheChestAndOnlyThenEndsTheLevel) {
    StartStage(R"("FinishType": 0, "ShowChestLevelEndUnlockedPopup": true, "Rewards": [)" + Money("50") + "]");
    // Any value but 0 will do; it lets the check at the end tell a reset from a score that was
    // never set.
    SaveKeywords::Highscore.Set(10);
    Reach();
    PhotographSequence("shrine-portal-");
    // Read after the run and just before the claim, so money earned on the road does not count
    // towards the 50.
    const float balance = Currency::Instance().CurrentCurrency();
    Answer("NewReachableLevelEndRewardPopupPanel", "Claim", "shrine-portal-");
    EXPECT_FLOAT_EQ(Currency::Instance().CurrentCurrency(), balance + 50);
    Answer("NewReachableLevelEndPopupPanel", "Continue");
    game->Until("OnGameWon", 1, 0);

    EXPECT_EQ(tasks[TaskType::Get_Through_to_The_Portal], 1);
    EXPECT_EQ(tasks[TaskType::Unlock_Level_End_Chest], 1);
    EXPECT_EQ(PlayerPrefsController::GetReachableLevelEndIndex(), 1);
    EXPECT_EQ(PlayerPrefsController::GetReachableLevelEndChainIndex(), 1);
    EXPECT_TRUE(PlayerPrefsController::IsReachableLevelEndPortalReached());
    EXPECT_EQ(SaveKeywords::Highscore.Get(), 0);
}

TEST_F(ShrineTest, APortalWithNothingToGiveEndsTheLevelByItself) {
    StartStage(R"("FinishType": 0)");
    Reach();
    // With no popup to wait for, the shrine ends the level by its own delay, which must fall
    // between 3.6 and 3.9 s after it is reached.
    game->Wait(3.6);
    EXPECT_EQ(game->EventCount("OnGameEnded"), 0);
    game->Until("OnGameWon", 0.3);
    EXPECT_FALSE(PlayerPrefsController::IsReachableLevelEndPortalReached());
}

TEST_F(ShrineTest, AChestShowsTwoDifferentSkinsInTurnAndEndsTheLevelOnce) {
    StartStage(R"("FinishType": 1, "Rewards": [)" + kSkin + "," + kSkin + "]");
    // Taken before the shrine gives anything, because bought skins drop out of this list. The
    // random rewards are expected to be its first two entries, in order.
    const auto candidates = Candidates();
    Reach();
    EXPECT_GT(The<RewardShrineController>().Sun->color->a, 0.9f);
    PhotographSequence("shrine-chest-");
    Answer("NewReachableLevelEndRewardPopupPanel", "Claim", "shrine-chest-");
    for (const size_t i : {0, 1}) {
        // Checked before this skin's own popup is answered: the purchase must not depend on
        // EquipSkin, which only decides the equipped skin.
        EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased(candidates.at(i)->itemID));
        Answer("ShopSkinUnlockPopupPanel", "EquipSkin");
        EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), candidates[i]->itemID);
    }
    game->Until("OnGameWon", 1, 0);
    EXPECT_EQ(game->EventCount("OnPinballLevelEndCompleted"), 1);
    EXPECT_EQ(tasks[TaskType::Get_Through_to_The_Portal], 0);
    for (int i = 0; i < 3; ++i, game->Wait(1)) Photograph("shrine-won-" + std::to_string(i));
    // Playing on after the win must not count the same shrine a second time.
    playtest::Bot(*game).Play(0);
    EXPECT_EQ(PlayerPrefsController::GetReachableLevelEndIndex(), 1);
}

TEST_F(ShrineTest, TheClaimListHasTheSkinsThatAreLeftAndThenAllTheMoney) {
    StartStage(R"("Rewards": [])");
    const auto skins = Candidates();
    const std::string a = skins.at(0)->itemID, b = skins.at(1)->itemID;
    // Buys everything from the third skin on, so that just a and b are left to give. The at()
    // calls above throw on a shorter list before subspan(2) could run past its end.
    for (const SkinValue* skin : std::span(skins).subspan(2)) ShopPrefManager::SetBallSkinPurchase(skin->itemID);
    const auto named = [](const std::string& id) { return R"({"ID": "skin", "Value": ")" + id + "\"}"; };
    const std::string three = kSkin + "," + kSkin + "," + kSkin, both = "skin " + a + ",skin " + b + ",";
    // Each text continues the array opened in the loop below and closes it itself. Money is summed
    // and listed last, as 100 and 250 give 350. A skin that cannot be given is replaced by one
    // that is left, as classic is by a. When skins run out the default reward steps in, 350 and
    // 500 making 850, and without one the third skin is dropped. The amount 1.5 and the unknown
    // gems are left out.
    const std::pair<std::string, std::string> cases[] = {
        {Money("100") + "," + kSkin + "," + Money("250") + "]", "skin " + a + ",money 350,"},
        {named(b) + "," + named("classic") + "]", "skin " + b + ",skin " + a + ","},
        {three + "," + Money("350") + R"(], "DefaultReward": )" + Money("500"), both + "money 850,"},
        {three + "]", both},
        {Money("1.5") + "," + Money("7") + R"(, {"ID": "gems", "Value": "1"}])", "money 7,"}};
    for (const auto& [rewards, expected] : cases) {
        StartStage(R"("Rewards": [)" + rewards);
        std::string claims;
        // Reading the list must not buy anything, since the later cases expect a and b to be
        // available again.
        for (const auto& claim : RewardShrineController::GetClaimableRewards())
            claims += claim.ID + " " + claim.Value + ",";
        EXPECT_EQ(claims, expected);
    }
}

}  // namespace
}  // namespace vorrkal
