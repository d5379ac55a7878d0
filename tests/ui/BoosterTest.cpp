/*
 * Plays the booster row and the booster offers through the real screens, with stock, offer history
 * and remote values set beforehand. A test puts the player at a level, starts the game, clears the
 * panels that cover the row, then taps and compares the stored stock, the fired events, the log
 * and the visible texts. The history has to be stored before the start, since the offers are
 * chosen from it as the level opens. The last test lets the bot use three boosters in one level
 * and checks what each does to the throw.
 */
#include <gmock/gmock.h>

#include "ScreenTest.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "level/items/explosions/FinishBonusBall.h"
#include "level/loader/LevelPatternLoader.h"
#include "playtest/Bot.h"
#include "session/balls/BallContainer.h"
#include "session/road/RoadPathHandler.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/boosters/BoosterKind.h"
#include "ui/offers/LevelStartOffers.h"

namespace vorrkal {
namespace {

using Stored = PlayerPrefsController;

class BoosterTest : public ScreenTest {
protected:
    /// At level 12, with the power punch unlocked from level 10 and its offers already seen.
    void StartWithPowerPunch(int stock, Remote remote = {}) {
        StandAt(12, 0);
        // With the offer seen at this very level, no popup opens over the booster row.
        Stored::SetPowerPunchPopupSeenCount(5);
        Stored::SetPowerPunchPopupLastLevel(12);
        remote.push_back({"booster_powerPunch", "true"});
        StartAndWait(remote);
        playtest::Bot(*game).ClearTheView();  // The task panel.
        CountPunchTasks();
        // Adds the difference, which may be negative, so the stock ends at `stock` whatever the
        // start left in it: 2 wanted with 0 held adds 2.
        Stored::AddPowerPunchBooster(stock - Stored::GetPowerPunchBoosterCount());
    }
    int Events(const char* name) const { return game->EventCount(name); }
    /// Counts the progress towards the task of using the power punch, from now on.
    void CountPunchTasks() {
        // Sums the progress rather than counting events, so one event that carried 2 would show as
        // 2.
        Bus().Subscribe<GameEvents::OnTaskProgressed>(*game, [this](const GameEvents::OnTaskProgressed& progress) {
            if (progress.TaskType == TaskType::Use_Power_Punch_Booster) punchTasks += progress.Progression;
        });
    }
    int punchTasks = 0;
};

TEST_F(BoosterTest, APressSpendsOneFromTheStockOnceAndArmsTheBooster) {
    StartWithPowerPunch(2);
    // An open popup would cover the row and make the tap checks below meaningless.
    ASSERT_EQ(Popup(), "");
    Photograph("booster-row-ready");
    ASSERT_TRUE(CanTap("PowerPunchBooster"));
    game->Tap("PowerPunchBooster");
    EXPECT_FALSE(CanTap("PowerPunchBooster")) << "a second press before the stock is spent would spend two";
    // The spending and the arming are checked after a moment, not in the frame of the tap.
    game->Wait(0.5);
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 1);
    EXPECT_EQ(Events("OnPowerPunchBoosterAdded"), 1);
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 1);
    EXPECT_EQ(Events("OnBoosterIndicatorCreated"), 1);
    EXPECT_EQ(punchTasks, 1);
    // The log gives the stock after the spending: 2 - 1 = 1.
    EXPECT_EQ(log.Count("booster_powerPunch_used : Level - 12, remaining - 1"), 1);
    EXPECT_TRUE(Shows("ON"));
    Photograph("booster-row-armed");
    EXPECT_FALSE(CanTap("PowerPunchBooster"));
}

TEST_F(BoosterTest, AStockStaysWithinItsBoundsWhenTheyOrTheStoreAreBad) {
    // The start adds 3 to the stock under a most of -2. Were that number used as it is, the 3
    // could not be held.
    StartWithPowerPunch(3, {{"booster_collectable_maxCount", "-2"}});
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 3) << "an unusable most reads as 5";
    // 3 + 10 is cut to the most of 5.
    Stored::AddPowerPunchBooster(10);
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 5);
    EXPECT_GT(log.Count("\"booster_collectable_maxCount\""), 0);

    // Writes the stored number directly, past the limit that adding applies, as a damaged store
    // might hold it.
    Stored::POWER_PUNCH_COUNT.Set(9);
    EXPECT_EQ(BoosterKind::PowerPunch().Stock(), 5);
    // The 9 counts as 5 before the one is taken, so 4 is left. Taking from the raw 9 would give 8,
    // cut to 5.
    Stored::AddPowerPunchBooster(-1);
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 4) << "spent from what it could hold";
}

TEST_F(BoosterTest, AnEmptyStockOffersAnAdThatArmsWithoutSpending) {
    StartWithPowerPunch(0);
    Photograph("booster-row-ad");
    game->Wait(3);  // For the ads to load.
    // An ad that is broken off must arm nothing, so this case runs first, while the event count is
    // still 0.
    Play("ads skipped");
    game->Tap("PowerPunchBooster");
    game->Wait(4);
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 0);
    EXPECT_EQ(log.Count("booster_powerPunch_skipped"), 1);
    Play("ads finished");
    game->Tap("PowerPunchBooster");
    game->Wait(4);
    // Both presses showed an ad, though just the finished one armed the booster.
    EXPECT_THAT(AdsShown("rewarded"), testing::ElementsAre("powerPunch_rw", "powerPunch_rw"));
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 1);
    EXPECT_EQ(punchTasks, 1);
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 0);
}

TEST_F(BoosterTest, OnlyTheBoostersThatTheRemoteSwitchesOnShow) {
    // Level 25 is well past the power punch's level 10, so a button missing here is down to the
    // remote values and not to the level.
    StartAt(25, 0);
    playtest::Bot(*game).ClearTheView();
    EXPECT_FALSE(CanTap("PowerPunchBooster") || CanTap("DoubleShotBooster") || CanTap("FinishBonusBallBooster"));
    // A second start in the same test, now with the power punch switched on and the other two left
    // out.
    StartWithPowerPunch(1);
    EXPECT_TRUE(CanTap("PowerPunchBooster"));
    EXPECT_FALSE(CanTap("DoubleShotBooster") || CanTap("FinishBonusBallBooster"));
}

TEST_F(BoosterTest, BelowItsLevelTheButtonIsLockedAndAnUnusableLevelFallsBack) {
    // Level 8 lies between the bad start level of -4 and the default of 10. If -4 were accepted,
    // the button would be open here.
    StandAt(8, 0);
    StartAndWait({{"booster_powerPunch", "true"}, {"booster_powerPunch_startLevel", "-4"}});
    playtest::Bot(*game).ClearTheView();
    EXPECT_TRUE(Shows("LVL 10")) << "the default of a start level below 1";
    Photograph("booster-row-locked");
    // The fallback must leave a trace in the log that names the bad setting.
    EXPECT_GT(log.Count("booster_powerPunch_startLevel"), 0);
    game->TryTap("PowerPunchBooster");
    game->Wait(0.5);
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 0);
}

TEST_F(BoosterTest, TheFirstOfferGivesOneEvenWhenTheBackgroundClosesIt) {
    // Nothing is stored about earlier offers, so this is the first one, at the level that unlocks
    // the booster.
    StandAt(10, 0);
    StartAndWait({{"booster_powerPunch", "true"}});
    ASSERT_EQ(Popup(), "PowerPunchBoosterOfferPopupPanel");
    // Subscribed before the popup closes, because closing it is what counts as a use.
    CountPunchTasks();
    game->Tap("Close");  // The task panel, which is in front.
    EXPECT_TRUE(Shows("FREE!"));
    Photograph("booster-offer-free");
    // The offer counts as seen once it is shown, before the player has answered it.
    EXPECT_EQ(Stored::GetPowerPunchPopupSeenCount(), 1);
    EXPECT_EQ(Stored::GetPowerPunchPopupLastLevel(), 10);
    game->Tap("PopupBackground");
    game->Wait(0.2);
    // One is left in the stock although the next throw is armed as well.
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 1);
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 1);
    EXPECT_EQ(punchTasks, 1) << "a use from an offer counts towards its task";
}

TEST_F(BoosterTest, ALaterOfferArmsForAnAdAndLeavesTheStock) {
    // One offer seen at level 10 makes the offer at level 11 a later one, which costs an ad.
    StandAt(11, 0);
    Stored::SetPowerPunchPopupSeenCount(1);
    Stored::SetPowerPunchPopupLastLevel(10);
    StartAndWait({{"booster_powerPunch", "true"}});
    ASSERT_EQ(Popup(), "PowerPunchBoosterOfferPopupPanel");
    CountPunchTasks();
    game->Tap("Close");  // The task panel, which is in front.
    // The words are part of a longer text, so each visible text is searched for them.
    EXPECT_TRUE(std::ranges::any_of(VisibleTexts(),
                                    [](const std::string& text) { return text.find("X2 MORE") != std::string::npos; }));
    EXPECT_FALSE(CanTap("NoThanks")) << "not before its delay";
    game->Wait(3);
    EXPECT_TRUE(CanTap("NoThanks"));
    Photograph("booster-offer-ad");
    Play("ads finished");
    game->Tap("UseForAd");
    game->Wait(4);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch"), 1);
    EXPECT_EQ(punchTasks, 1);
    // The ad paid for this use, so nothing was added to the stock or taken from it.
    EXPECT_EQ(Stored::GetPowerPunchBoosterCount(), 0);
    EXPECT_EQ(log.Count("booster_powerPunch_popup_rw_completed"), 1);
}

TEST_F(BoosterTest, TheBotSpendsItsStockAndEachBoosterChangesTheThrow) {
    StandAt(30, 0);  // Level 30 has a finish bonus ball.
    // Marks the offers as seen, so that none opens over the level the bot is to play.
    Stored::SetPowerPunchPopupSeenCount(5);
    Stored::SetDoubleShotPopupSeenCount(5);
    Stored::SetFinishRWBallPopupSeenCount(5);
    Stored::SetFinishRWBallSeen();
    // Both funnel lists hold level 30 alone, so that is the level that loads, whatever the
    // player's number.
    StartAndWait({{"booster_powerPunch", "true"},
                  {"booster_doubleShot", "true"},
                  {"booster_finishBonusBall", "true"},
                  {"level_funnel_json_2", R"({"LevelFunnel":[30],"LoopLevelFunnel":[30]})"}});
    playtest::Bot bot(*game);
    bot.ClearTheView();
    // One of each, put in after the start, so the bot has exactly one use of each booster.
    Stored::AddPowerPunchBooster(1);
    Stored::AddDoubleShotBooster(1);
    Stored::AddFinishBallBooster(1);
    std::vector<int> batches;
    // Subscribed before the first throw, so the first entry is the batch that the power punch
    // doubles.
    Bus().Subscribe<GameEvents::OnBallBatchSpawned>(
        *game, [&](const GameEvents::OnBallBatchSpawned& batch) { batches.push_back(batch.Count); });

    FinishBonusBall& bonus =
        *LevelPatternLoader::Instance()->roadPathHandler->gameObject.GetComponentInChildren<FinishBonusBall>();
    int bonusBursts = 0;
    bonus.onBurst.Subscribe(*game, [&] { ++bonusBursts; });
    EXPECT_FALSE(bonus.IsLive()) << "dormant until the booster wakes it";

    bot.UseBoosters();
    game->Wait(0.5);
    EXPECT_TRUE(bonus.IsLive());
    // Each stock held one, and a sum of 0 means that the bot spent all three.
    EXPECT_EQ(
        Stored::GetPowerPunchBoosterCount() + Stored::GetDoubleShotBoosterCount() + Stored::GetFinishBallBoosterCount(),
        0);
    EXPECT_EQ(Events("OnSetNextThrowPowerPunch") + Events("OnDoubleShotActivate") + Events("OnFinishRWBallActivate"),
              3);
    Photograph("booster-all-armed");

    // Set before the level is played, since the bot calls it from inside `PlayLevel`, while the
    // first throw's balls still exist.
    bot.afterFirstThrow = [&] {
        Photograph("booster-double-shot-throw");
        EXPECT_EQ(BallContainer::Instance().Balls().size(), 2u) << "the double shot throws a second ball beside";
    };
    EXPECT_TRUE(bot.PlayLevel().isWon);
    const int count = UpgradeConfigs::Instance().Count().GetValue();
    ASSERT_FALSE(batches.empty());
    // With a count of 5 the first batch would have to be 10. Later batches are not compared,
    // because the booster arms a single throw.
    EXPECT_EQ(batches.front(), count * 2) << "the power punch doubles the first pop";
    EXPECT_EQ(bonusBursts, 1) << "the finish bonus ball adds its balls at the finish";
}

}  // namespace
}  // namespace vorrkal
