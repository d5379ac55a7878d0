/*
 * Plays the end of a level through the whole game: wins, losses, and the offers, chests, gifts and
 * prize popups that come with them. Begin sets prefs and remote settings and starts the game at a
 * level; Win or Lose then reports the outcome through the status handler, and scripts of taps and
 * waits choose a way out. The checks compare balance, level, events and reports, mostly to show
 * that a payment or step happens exactly once. Prefs written before a start are read by it, so the
 * order of setup and start matters.
 */
#include "ScreenTest.h"
#include "engine/window/Desktop.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "level/data/RewardData.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/offers/RewardPopups.h"
#include "ui/results/ChallengeLevelDynamicBar.h"
#include "ui/results/ChestPanel.h"
#include "ui/results/RankContainer.h"
#include "ui/results/RatePopup.h"
#include "ui/results/SuccessPanel.h"

namespace vorrkal {
namespace {

using E = GameEvents;

class ResultsTest : public ScreenTest {
protected:
    /// With no league and no ladder, unless `remote` brings them back, and with the first ads loaded.
    void Begin(int level, Remote remote = {}, float balance = 0) {
        // Put in front, so that a test's own entry for the same key comes after these and wins, as
        // the ladder test needs for leaderboard_active.
        remote.insert(remote.begin(), {{"new_leaderboard_active", "false"}, {"leaderboard_active", "false"}});
        // Written before each start from isRated, so a test that wants the rating popup must clear
        // that flag before it calls Begin.
        Prefs::SetInt("rate_use_used", isRated);
        Prefs::SetInt("last_upgrade_purchased_level", level);
        StartAt(level, balance, remote);
        game->Wait(2);
        // A try, since the start may have brought up no popup to close.
        game->TryTap("PopupBackground");
    }
    void Win(int balls = 0) {
        // Tops the level's coins up to 40.9 whatever was collected before: with 3 in hand it adds
        // 37.9. The fraction shows where amounts are cut to 40 and where, as in the chest room,
        // 40.9 is paid in full.
        Hub().CollectCurrency(40.9f - Hub().GetCollectedCurrency());
        Hub().ClearBallCount();
        Hub().Counters().AddBalls(balls);
        Hub().SetBeforeLevelEndBallCount(balls);
        Hub().Outcome().MarkFinished();
        Hub().LevelCompleted();
        game->Wait(0.5);
    }
    void Lose() {
        Hub().LevelFail();
        game->Wait(0.5);
    }
    void Open(PopupKey popup) {
        UIManager::Instance()->ShowPopup(popup, OpenType::self_open);
        game->Wait(0.6);
    }
    void TapBackground() { Play("touch 0.02 0.5"); }
    static GameStatusHandler& Hub() { return *GameStatusHandler::Instance(); }
    static float Balance() { return Currency::Instance().CurrentCurrency(); }
    static int Level() { return LevelSystem::GetLevelIndex(); }
    static SkinValue* Fruit() { return SkinContainer::Instance().GetSkin("fruit"); }
    static bool OwnsFruit() { return ShopPrefManager::IsBallSkinPurchased("fruit"); }

    bool isRated = true;
};

TEST_F(ResultsTest, EachWayOutOfAWinPaysOnceAndAdvancesOnce) {
    // Each row gives economy, ad outcome, button and the balance expected. A finished ad pays five
    // times the total and declining pays it once; an ad that was skipped or failed leaves 0, yet
    // the level still advances. In the old economy declining adds nothing.
    const std::tuple<const char*, const char*, const char*, float> cases[] = {
        {"true", "finished", "ClaimBonus", 250}, {"true", "skipped", "ClaimBonus", 0},
        {"true", "failed", "ClaimBonus", 0},     {"true", "finished", "NoThanks", 50},
        {"true", "unavailable", "NoThanks", 50}, {"false", "finished", "NoThanks", 0}};
    for (const auto& [isNewEconomy, ads, button, paid] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", isNewEconomy, ads, button));
        Begin(1, {{"is_new_economy_remotes_on", isNewEconomy}});
        Play(fmt::format("ads {}", ads));
        Bus().Fire(E::OnClaimableRewardAvailable{10, false, {}});
        Win();
        if (paid == 250) Photograph("success-dome");
        // Half a second in, the dome's 10 stands apart: 40 coins and an offer of 5 x 40 = 200.
        // Three seconds later it has been added, giving 50 and 5 x 50 = 250.
        EXPECT_TRUE(Shows("+10") && Shows("40") && Shows("200"));
        EXPECT_FALSE(CanTap("NoThanks"));
        game->Wait(3);
        EXPECT_TRUE(Shows("50") && Shows("250") && Shows("NEXT BALL\n%50"));
        if (paid == 250) Photograph("success");

        // Looked up before the first click, because it may be out of reach afterwards. The two
        // clicks follow with no frame between them, and the second must neither pay nor advance.
        // In the NoThanks rows the same button is clicked twice.
        Button& decline = *FindReachableButton("NoThanks").value().button;
        FindReachableButton(button).value().button->onClick.Emit();
        decline.onClick.Emit();
        game->Until("OnNextLevelLoaded", 5);
        EXPECT_EQ(Balance(), paid);
        EXPECT_EQ(Level(), 2);
    }
}

TEST_F(ResultsTest, AQuitAtAnyStepOfAWinGoesOnFromTheNextLevelAndPaysOnce) {
    // The level brings 40 coins and the dome 10, and the offer is five times 50; an ad ends after half a second.
    // Remote settings stay for the later cases.
    const std::tuple<const char*, Remote, const char*, const char*, float> cases[] = {
        {"on the result", {}, "finished", "", 40},
        {"as the ad for more plays", {}, "finished", "tap ClaimBonus\nwait 0.2", 40},
        {"as the bonus flies in", {}, "finished", "tap ClaimBonus\nwait 1.5", 250},
        {"after an ad that was skipped", {}, "skipped", "tap ClaimBonus\nuntil OnNextLevelLoaded 5", 0},
        {"on the next level", {}, "finished", "tap NoThanks\nuntil OnNextLevelLoaded 5", 50},
        {"on the all-in-one result", {{"new_success_ui_active", "true"}}, "finished", "", 40},
        {"on the result, the coins paid as they came", {{"is_new_economy_remotes_on", "false"}}, "finished", "", 0},
    };
    for (const auto& [when, remote, ads, steps, balance] : cases) {
        SCOPED_TRACE(when);
        // The case before ended on level 2, so the zero-based progress is put back to the first
        // level.
        LevelFunnelController::CurrentLevelIndex.Set(0);
        Begin(1, remote);
        Play(fmt::format("ads {}", ads));
        Bus().Fire(E::OnClaimableRewardAvailable{10, false, {}});
        Win();
        game->Wait(3);
        Play(steps);
        // The log runs on through all cases, so the check below compares with the count at this
        // point.
        const int settled = log.Count("was won before the game was left");
        // The first start settles a win that was left open; the second shows that it is not paid
        // or counted again.
        for (int start = 0; start < 2; ++start) {
            StartAndWait();
            EXPECT_EQ(Level(), 2);
            EXPECT_EQ(Hub().GetLevelID(), 2);
            EXPECT_EQ(Balance(), balance);
        }
        // Scripts that wait for OnNextLevelLoaded have already passed the win in play, so the
        // restarts must settle nothing. The others must log it once over both starts.
        const bool isPassedInPlay = std::string_view(steps).find("OnNextLevelLoaded") != std::string_view::npos;
        EXPECT_EQ(log.Count("was won before the game was left"), settled + (isPassedInPlay ? 0 : 1));
    }
}

TEST_F(ResultsTest, AStoredWinThatIsNotForThisLevelIsDropped) {
    // The stored level is zero-based, so 0 fits a game standing at level 1 and moves it to 2,
    // while 3 does not fit and is dropped. Negative coins keep the win but pay 0. Coins that are
    // no number, or text that cannot be parsed, drop the whole entry.
    const std::tuple<const char*, int, float> cases[] = {{R"({"level": 0, "coins": 40})", 2, 40},
                                                         {R"({"level": 3, "coins": 40})", 1, 0},
                                                         {R"({"level": 0, "coins": -40})", 2, 0},
                                                         {R"({"level": 0, "coins": "many"})", 1, 0},
                                                         {"[{", 1, 0}};
    for (const auto& [mark, level, balance] : cases) {
        SCOPED_TRACE(mark);
        LevelFunnelController::CurrentLevelIndex.Set(0);
        StandAt(1, 0);
        SaveKeywords::PendingLevelWin.Set(mark);
        StartAndWait();
        EXPECT_EQ(Level(), level);
        EXPECT_EQ(Hub().GetLevelID(), level);
        EXPECT_EQ(Balance(), balance);
        // The entry is gone after the start whether it was used or dropped.
        EXPECT_FALSE(SaveKeywords::PendingLevelWin.Exists());
    }
}

TEST_F(ResultsTest, TheBarPicksTheMultiplierAndAnAdThatHasGoneFreesTheButtons) {
    Begin(1, {{"dynamic_bar_active", "true"}});
    Win();
    auto& bar = *Scene::Current().Find<ChallengeLevelDynamicBar>();
    // The 40 coins are multiplied by one, two or three depending on where the indicator stands. It
    // is placed by hand and the bonus worked out directly, with no frame between in which it could
    // move on.
    for (const auto& [x, prize] :
         {std::pair{-330, "40"}, {-100, "80"}, {0, "120"}, {70, "80"}, {210, "40"}, {400, "120"}}) {
        bar.indicator->SetAnchoredX(float(x));
        bar.UpdateCurrentBonus();
        EXPECT_EQ(bar.extraClaimText->text, prize) << x;
    }
    // The ad is there when the button is tapped and gone just after, which gives one
    // ad_is_not_ready report. The bar has to move again and the button work once more for the
    // steps below.
    Play("wait 3\ntap ClaimBonus\nads unavailable\nwait 1.2\nads finished\nwait 6");
    EXPECT_EQ(Reported("ad_is_not_ready").size(), 1);
    // Waits until the indicator is within 10 of -140, in the part that doubles. The balance at the
    // end is then 2 x 40 = 80, so the place where the bar stopped decides the payment.
    ASSERT_TRUE(game->WaitFor([&] { return std::abs(bar.indicator->AnchoredPosition().x + 140) < 10; }, 3));
    Photograph("success-bar");
    Play("tap ClaimBonus\nwait 0.9");
    Photograph("success-bar-stopped");
    game->Until("OnNextLevelLoaded", 5);
    EXPECT_EQ(Balance(), 80);
}

TEST_F(ResultsTest, TheLadderComesOnItsLevelsAndScoresOnAll) {
    // With a frequency of 3, level 4 has the ladder and level 2 does not. At level 2 the result
    // can be claimed at once, but the score has still been updated.
    const Remote everyThird{{"leaderboard_active", "true"}, {"leaderboard_freq_level", "3"}};
    Begin(2, everyThird);
    Win(30);
    EXPECT_TRUE(CanTap("ClaimBonus"));
    EXPECT_EQ(RankContainer::GetScore(), 40);

    Begin(4, everyThird);
    // The score carries over from the win before: 40 and these 200 balls make 240.
    Win(200);
    Photograph("ladder-climb");
    // Skipping shortens the climb but does not open the result at once: after 2.3 seconds the
    // claim is still out of reach, and a second later it can be tapped.
    Play("tap SkipLadder\nwait 2.3");
    Photograph("ladder");
    EXPECT_TRUE(Shows("240") && Shows("#477"));
    EXPECT_FALSE(CanTap("ClaimBonus"));
    game->Wait(1);
    EXPECT_TRUE(CanTap("ClaimBonus"));
    EXPECT_EQ(RankContainer::GetScore(), 240);

    Begin(4, everyThird);
    Win(1'000'000);
    game->Wait(3);
    Photograph("ladder-top");
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "#1"), 2);  // The player's row, and the one under it.
    Play("tap SkipLadder");
    EXPECT_TRUE(CanTap("ClaimBonus"));

    RankContainer::SetScore(0);  // There are not enough rows below that.
    Begin(4, everyThird);
    Win(5);
    EXPECT_TRUE(CanTap("ClaimBonus"));
}

TEST_F(ResultsTest, TheOtherSuccessPanelsPayAsWell) {
    const std::pair<const char*, Remote> variants[] = {
        {"success-animated", {{"is_level_end_skin_animations_active", "true"}}},
        {"success-all-in-one", {{"new_success_ui_active", "true"}, {"new_leaderboard_active", "true"}}}};
    for (const auto& [name, remote] : variants) {
        Begin(1, remote);
        Win(120);
        game->WaitFor([&] { return CanTap("NoThanks"); }, 30);
        game->Wait(1);
        // Exactly one title, so two success panels are not on screen together.
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "LEVEL COMPLETE!"), 1);
        Photograph(name);
        Play("tap NoThanks\nuntil OnNextLevelLoaded 5");
        // No dome reward was announced here, so declining pays just the level's 40.
        EXPECT_EQ(Balance(), 40) << name;
    }
}

TEST_F(ResultsTest, TheChestRoomPaysTheFreeChestOnceThenMoneyThenTheCostume) {
    Begin(14, {{"chest_panel_active", "true"}});
    game->TryTap("Close");  // The task panel.
    CostumeContainer& costumes = CostumeContainer::Instance();
    // Kept to show that the offer index has moved on by one as soon as the chests can be opened,
    // before any costume is won.
    const int offerBefore = CostumeContainer::OfferIndexSaveKey.Get();
    Win();
    EXPECT_FALSE(CanTap("ClaimBonus") || CanTap("OpenChest1"));
    game->Wait(2);
    // 40.9 + 10 x 40.9 = 449.9.
    EXPECT_TRUE(Shows("449.9")) << "the pool is C + 10 C";
    EXPECT_FALSE(CanTap("OpenChest1")) << "not while the chests shuffle";
    game->WaitFor([&] { return CanTap("OpenChest1"); }, 5);
    EXPECT_EQ(CostumeContainer::OfferIndexSaveKey.Get(), offerBefore + 1);
    for (const ChestPanel::Chest& chest : Scene::Current().Find<ChestPanel>()->chests)
        EXPECT_NEAR(chest.chestImage->transform.Position().x, chest.claimButton->transform.Position().x, 1)
            << "each chest stands above its own buttons after the shuffle";
    Photograph("chest-room");

    game->Tap("OpenChest1");
    game->Wait(1.5);
    // The free chest takes 40.9 out of the pool and leaves 409.0. The next money chest, opened for
    // an ad, pays all of that: 40.9 + 409 = 449.9, with 0.0 left.
    EXPECT_FLOAT_EQ(Balance(), 40.9f);
    EXPECT_TRUE(Shows("REMAINING PRICE") && Shows("409.0") && Shows("40.9"));
    EXPECT_EQ(Reported("chest_opened").at(0).Get("chest number", 0), 1);
    EXPECT_FALSE(CanTap("OpenChest0")) << "one chest opens for free";

    Play("ads finished");
    game->Tap("OpenChestForAd0");
    game->Wait(2);
    EXPECT_NEAR(Balance(), 449.9f, 0.01f);
    EXPECT_TRUE(Shows("0.0"));
    EXPECT_EQ(Reported("RW_chest_opened").at(0).Get("prize", std::string()), "money");
    EXPECT_THAT(AdsShown("rewarded"), testing::ElementsAre("chest"));

    // Taken before the chest is opened, to compare with what is worn afterwards. The check is on
    // addresses, so it must be the very entry of the container.
    const CostumeValue& offered = *Scene::Current().Find<ChestPanel>()->TargetCostume();
    game->Tap("OpenChestForAd2");
    game->Wait(2.5);
    EXPECT_EQ(Reported("RW_chest_opened").at(1).Get("prize", std::string()), "costume");
    EXPECT_EQ(costumes.GetCurrentCostumeValue(), &offered);
    EXPECT_TRUE(Shows("NEW COSTUME!"));
    Photograph("chest-room-costume");
    const ChestPanel& room = *Scene::Current().Find<ChestPanel>();
    EXPECT_FALSE(Overlap(room.costumeGivenPanel->Get<RectTransform>(),
                         room.pricePoolHeader->transform.Parent()->gameObject.Get<RectTransform>()))
        << "the new costume's ribbon keeps clear of the prize pool";

    game->WaitFor([&] { return CanTap("NoThanks"); }, 5);
    Play("tap NoThanks\nuntil OnNextLevelLoaded 5");
    EXPECT_NEAR(Balance(), 449.9f, 0.01f) << "the close button does not pay the level's coins again";
}

TEST_F(ResultsTest, AChestRoomLeftBeforeItsPaymentStillPaysAndOwnedCostumesLeaveMoney) {
    Begin(14, {{"chest_panel_active", "true"}, {"first_rw_chest_costume_prob", "100"}});
    game->TryTap("Close");  // The task panel.
    // With every costume owned there is none to give, so the ad chest pays money although the
    // costume probability is set to 100.
    for (const CostumeValue& costume : CostumeContainer::Instance().costumeValues) costume.Purchase();
    Win();
    game->WaitFor([&] { return CanTap("OpenChest0"); }, 8);
    EXPECT_FALSE(Scene::Current().Find<ChestPanel>()->costumeIcons->gameObject.IsActive());
    game->Tap("OpenChest0");
    Play("ads finished");
    game->WaitFor([&] { return CanTap("OpenChestForAd1"); }, 2);
    game->Tap("OpenChestForAd1");
    game->WaitFor([&] { return !Reported("RW_chest_opened").empty(); }, 5);
    EXPECT_EQ(Reported("RW_chest_opened").at(0).Get("prize", std::string()), "money");
    // Just the free chest's 40.9 has arrived at this moment; the 409 of the second chest is still
    // to come.
    EXPECT_LT(Balance(), 100) << "a chest pays a second after it opens";
    // Closes the room directly, ahead of that payment. The balance must still reach 40.9 x 11 =
    // 449.9 by the time the next level has loaded.
    Scene::Current().Find<SuccessPanelSelector>()->DefaultSuccessPanel->OnCloseButtonClicked();
    game->Until("OnNextLevelLoaded");
    EXPECT_NEAR(Balance(), 40.9f * 11, 0.01f);
}

TEST_F(ResultsTest, AChallengeLevelKeepsItsRecordAndStaysOutOfTheLeague) {
    Begin(1, {{"pro_level_funnel", "2"}, {"new_leaderboard_active", "true"}});
    ChallengeLevelController::Instance()->SetGameForChallangeLevel(0);
    game->Until("OnChallangeLevelLoaded");
    Lose();
    EXPECT_TRUE(PlayerPrefsController::GetChallengeLevelStatusData(0).Failed);
    EXPECT_FALSE(CanTap("Revive"));
    // The panel offers no revive on a challenge level, so the handler is called directly to turn
    // the loss into a win.
    Hub().Revive();
    Win();
    // The league is switched on in the remote settings, so its absence here comes from the
    // challenge level.
    EXPECT_EQ(game->EventCount("AddLeaderboardOnShown"), 0);
    EXPECT_FALSE(Shows("LEVEL COMPLETE!"));
    StartAndWait();
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 1) << "the win is kept, but it is no step in the funnel";
}

TEST_F(ResultsTest, TheRatingIsAskedForOnceFromTheSecondWinOn) {
    isRated = false;
    Begin(1);
    Win();
    EXPECT_EQ(Popup(), "");
    // Set ahead of the next Begin, so that the game started there has it when Rate is tapped.
    options.settings["VORRKAL_STORE_URL"] = "https://store.example/vorrkal";
    Begin(2);
    Win();
    game->Wait(2.5);
    Photograph("rate");
    Play("tap Rate");
    EXPECT_EQ(Desktop::Instance().LastOpenedPage(), "https://store.example/vorrkal");
    // Not Begin, which would write rate_use_used back to 0 and undo what the tap on Rate has
    // stored.
    StartAndWait();
    Win();
    EXPECT_NE(Popup(), "RatePopup");
}

TEST_F(ResultsTest, AReviveIsOfferedOnceALevelUnlessThePanelIsLocked) {
    Begin(1);
    Lose();
    game->Wait(2.5);
    Photograph("revive");
    EXPECT_FALSE(CanTap("Retry"));
    // Eleven seconds outlast the countdown of the offer, which further down gives OnGameNotRevived
    // within ten. A revive must stop it, so no such event may have come.
    Play("tap Revive\nuntil OnGameRevive 2\nwait 11");
    EXPECT_EQ(game->EventCount("OnGameNotRevived"), 0);
    Lose();
    Photograph("fail");
    EXPECT_TRUE(Shows("LEVEL FAILED") && !CanTap("Revive"));

    // With the panel locked, a second loss in the same level offers the revive again, with Retry
    // beside it in place of NoThanks.
    Begin(1, {{"revivePanel_isLocked", "true"}, {"is_level_end_skin_animations_active", "true"}});
    Lose();
    Play("tap Revive\nuntil OnGameRevive 2\nwait 3");
    Lose();
    Photograph("revive-locked");
    EXPECT_TRUE(CanTap("Revive") && CanTap("Retry") && !CanTap("NoThanks"));
    Play("until OnGameNotRevived 10\nwait 0.5");
    Photograph("fail-animated");
}

TEST_F(ResultsTest, AReviveWithoutAFinishedAdLeadsToARestart) {
    for (const char* isNewPanel : {"false", "true"}) {
        for (const std::string ads : {"skipped", "failed", "unavailable"}) {
            SCOPED_TRACE(isNewPanel + ads);
            // The star separates two texts and the panel shows one of them, so the check below
            // accepts either.
            Begin(1, {{"new_fail_ui_active", isNewPanel}, {"new_fail_panel_text", "SO CLOSE!*ONE MORE GO!"}});
            Play("ads " + ads);
            Lose();
            const bool isEncouraged = Shows("SO CLOSE!") || Shows("ONE MORE GO!");
            EXPECT_EQ(isEncouraged, isNewPanel[0] == 't');
            if (isEncouraged && ads == "skipped") Photograph("revive-new");
            Play("tap Revive\nwait 1");
            // The new panel with no ad available is the one case without a Retry to tap; there the
            // level restarts without it.
            EXPECT_EQ(game->TryTap("Retry"), !isEncouraged || ads != "unavailable");
            game->Wait(1);
            // One load from Begin and one from the restart. The level number stays at 1 and no
            // revive is reported.
            EXPECT_EQ(game->EventCount("OnNextLevelLoaded"), 2);
            EXPECT_EQ(game->EventCount("OnGameRevive"), 0);
            EXPECT_EQ(Level(), 1);
        }
    }
}

TEST_F(ResultsTest, HoweverASkinOnOfferIsLeftTheResultFollows) {
    // The last script names no ad outcome, so the ad finishes and the skin is taken. After a
    // skipped or unavailable ad the offer must still be there for LeaveSkin.
    const std::pair<const char*, bool> cases[] = {{"tap LeaveSkin", false},
                                                  {"touch 0.02 0.5", false},
                                                  {"ads skipped\ntap ClaimSkin\nwait 1\ntap LeaveSkin", false},
                                                  {"ads unavailable\ntap ClaimSkin\ntap LeaveSkin", false},
                                                  {"tap ClaimSkin\nwait 1", true}};
    for (const auto& [script, isTaken] : cases) {
        Begin(3);
        Win();
        EXPECT_TRUE(Shows("UNLOCKED!") && Shows("1/20") && !CanTap("LOSE IT"));
        game->Wait(3);
        if (isTaken) Photograph("skin-offer");
        Play(script);
        game->Wait(1.1);
        // Each way out must announce the end of the offer once, since the result follows from
        // there.
        EXPECT_EQ(game->EventCount("OnSkinNotAvailable"), 1) << script;
        EXPECT_EQ(OwnsFruit(), isTaken);
        EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), isTaken ? "fruit" : "classic");
        EXPECT_TRUE(CanTap("ClaimBonus"));
        EXPECT_EQ(Shows("NEXT BALL\n%100"), !isTaken);
    }
}

TEST_F(ResultsTest, AGiftOfASkinBeforeTheWinStartsNoLevelEnd) {
    isRated = false;
    Begin(2);
    int hides = 0;
    // The event hands over the skin first, and the popup opened after it shows that skin. The
    // callback counts how often a gift has been dealt with.
    const auto give = [&](SkinValue* skin) {
        Bus().Fire(E::OnNewSkinAvailable{skin, false, [&] { ++hides; }, "LEADERBOARD RANK REWARD", true});
        Open(PopupKey::Of<ShopSkinUnlockPopupPanel>());
    };
    give(Fruit());
    Photograph("skin-gift");
    // Leaving by the background still gives the skin but does not equip it; EquipSkin below does
    // both.
    TapBackground();
    EXPECT_TRUE(OwnsFruit());
    EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), "classic");
    // With no skin the popup does not stay up, yet its callback still runs: that is the second of
    // the three hides counted at the end.
    give(nullptr);
    EXPECT_EQ(Popup(), "");
    give(SkinContainer::Instance().GetSkin("magma"));
    Photograph("skin-gift-special");
    Play("tap EquipSkin");
    EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), "magma");
    EXPECT_EQ(hides, 3);
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Shows("LEVEL COMPLETE!"));
}

TEST_F(ResultsTest, TwoGiftsAtOnceAreShownOneAfterTheOther) {
    Begin(2);
    // Keeps the screen busy, so both gifts have to wait, each with its own skin.
    Open(PopupKey::Of<RatePopup>());
    for (const char* id : {"fruit", "magma"}) {
        Bus().Fire(E::OnNewSkinAvailable{.NewSkin = SkinContainer::Instance().GetSkin(id)});
        Open(PopupKey::Of<ShopSkinUnlockPopupPanel>());
    }
    // Later closes the rating, EquipSkin takes the fruit and LeaveSkin declines to wear the magma,
    // which is owned all the same.
    Play("tap Later\nwait 1\ntap EquipSkin\nwait 1\ntap LeaveSkin");
    EXPECT_EQ(Reported("skin_popup_seen").size(), 2u);
    EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), "fruit");
    EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased("magma"));
}

TEST_F(ResultsTest, TheOlderShopsSkinScreenLeadsOnToTheResult) {
    Begin(1, {{"newShop_active", "false"}});
    SkinContainer& skins = SkinContainer::Instance();
    skins.Purchase(0, true);
    // Read before the win, because the next skin changes once this one is claimed; the check below
    // compares addresses.
    const SkinValue& next = skins.GetNextSkinValue();
    // One point short of the maximum, so that this win fills the bar and brings up the skin
    // screen.
    skins.SetExp(skins.GetMaxExp() - 1);
    Win();
    game->Wait(3);
    Photograph("skin-old-shop");
    Play("tap ClaimSkin\nwait 1");
    EXPECT_EQ(&skins.GetCurrentSkinValue(), &next);
    EXPECT_TRUE(CanTap("ClaimBonus"));

    Begin(2, {{"newShop_active", "false"}});
    SkinValue* prize = SkinContainer::Instance().SkinValues().back();
    // Completes the level in the way Win does, but is handed to the event. The result below
    // appears only if the skin screen calls it on the way out.
    const auto win = [] {
        Hub().Outcome().MarkFinished();
        Hub().LevelCompleted();
    };
    Bus().Fire(E::OnOldShopSkinAvailable{prize, false, win, true});
    // The skin is owned as soon as the event has been fired, before the screen is answered.
    EXPECT_TRUE(prize->IsPurchased());
    Play("wait 0.5\ntap CONTINUE\nwait 0.5");
    EXPECT_TRUE(CanTap("ClaimBonus"));
}

TEST_F(ResultsTest, TheSkinUpgradeOfferStopsAtTheTopLevelAndNeedsAnAd) {
    // One finished ad lifts the level by two, from 8 to 10. That is the top, so the next offer
    // does not stay open, whatever the ads do.
    ShopPrefManager::SetBallUpgradeLevel("classic", 8);
    Begin(1);
    Open(PopupKey::Of<SkinUpgradeOfferPopupPanel>());
    game->Wait(3);
    Photograph("skin-upgrade-offer");
    Play("tap UpgradeSkin\nuntil OnShopUpdateInfos 2\nads unavailable");
    EXPECT_EQ(ShopPrefManager::GetBallUpgradeLevel("classic"), 10);
    Open(PopupKey::Of<SkinUpgradeOfferPopupPanel>());
    EXPECT_EQ(Popup(), "");
}

TEST_F(ResultsTest, TheSpecialOfferFollowsALossOnceAndCostsWhatItShows) {
    // An entry that is no number must not upset the reading of the list. It is dropped when level
    // 4 is added, which gives "-1,4".
    Prefs::SetString("special_offer_shown_levels", "-1,two");
    Begin(4, {{"special_offer_mode", "true"}}, 1001);
    const auto loseAndRetry = [&] {
        Lose();
        Play("tap NoThanks\nwait 0.5\ntap Retry\nwait 1.5");
    };
    loseAndRetry();
    Photograph("special-offer");
    // The button is found by the price it shows: 1001 - 451 = 550 is left.
    Play("tap 451");
    EXPECT_EQ(Balance(), 550);
    EXPECT_EQ(UpgradeConfigs::Instance().GetLevel(UpgradeType::Count), 4);
    EXPECT_EQ(UpgradeConfigs::Instance().GetLevel(UpgradeType::Income), 4);
    // A second loss on level 4, which is in the stored list by now, so the number of offers
    // reported stays at one.
    loseAndRetry();
    EXPECT_EQ(Reported("special_offered").size(), 1);
    EXPECT_EQ(Prefs::GetString("special_offer_shown_levels"), "-1,4");
}

TEST_F(ResultsTest, HoweverAPrizePopupIsClosedItGivesAndGoesOnOnce) {
    Begin(1);
    int calls = 0;
    const auto goOn = [&] { ++calls; };
    const RewardList rewards{{"skin", "magma"}, {"money", "500"}, {"power_punch", "2"}};
    // Each popup is paired with the event that gives it its contents and its callback; the event
    // must be fired before the popup is opened.
    const std::pair<PopupKey, std::function<void()>> popups[] = {
        {PopupKey::Of<RewardClaimPopupPanel>(),
         [&] {
             Bus().Fire(E::OnClaimableRewardAvailable{75, true, goOn});
         }},
        {PopupKey::Of<ShrineRewardPopupPanel>(),
         [&] {
             Bus().Fire(E::OnShrineSkinRewardAvailable{"FRUIT", goOn});
         }},
        {PopupKey::Of<NewReachableLevelEndRewardPopupPanel>(),
         [&] {
             Bus().Fire(E::OnNewReachableLevelEndRewardPopupShown{rewards, goOn});
         }},
        {PopupKey::Of<NewReachableLevelEndPopupPanel>(),
         [&] { Bus().Fire(E::OnNewReachableLevelEndPopupShown{goOn}); }}};
    for (const auto& [popup, announce] : popups) {
        for (const bool isByButton : {true, false}) {
            calls = 0;
            announce();
            Open(popup);
            // Two ways out: the Claim button early on, or the background after more than five
            // seconds. A popup without a Claim button is closed by the background in both rounds.
            game->Wait(isByButton ? 0.6 : 5);
            Photograph(std::string(popup.Name()) + (isByButton ? "" : "-later"));
            if (!isByButton || !game->TryTap("Claim")) TapBackground();
            EXPECT_EQ(calls, 1) << popup.Name();
            EXPECT_EQ(Popup(), "");
        }
    }
    // The claim popup pays 75 in each of its two rounds, which makes 150. The 500 in the reward
    // list is not added, so that popup does not pay it out. The shrine's "FRUIT" gives the skin
    // with the id "fruit", so case does not matter there.
    EXPECT_EQ(Balance(), 150);
    EXPECT_TRUE(OwnsFruit());
}

}  // namespace
}  // namespace vorrkal
