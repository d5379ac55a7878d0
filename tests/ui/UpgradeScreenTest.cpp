/*
 * Checks buying upgrades on the start screen: for money, for an ad, through an event, when the
 * game insists on one, and from the reward popup. Each test sets the save and remote values,
 * starts the game, taps buttons by script, and compares levels, balance and reports. Levels come
 * from UpgradeConfigs and money from Currency, both shared by the whole game, so a later start in
 * the same test builds on what an earlier one saved.
 */
#include "ScreenTest.h"
#include "foundation/events/GameEvents.h"
#include "session/balls/Ball.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelLoader.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/UpgradePanel.h"

namespace vorrkal {
namespace {

using enum UpgradeType;
using testing::ElementsAre;

class UpgradeScreenTest : public ScreenTest {
protected:
    static int Level(UpgradeType type) { return UpgradeConfigs::Instance().GetLevel(type); }
    static float Price(UpgradeType type) { return float(UpgradeConfigs::Instance().Item(type).GetCurrency()); }
    static float Balance() { return Currency::Instance().CurrentCurrency(); }
    static bool IsForcing() { return Shows("TIME TO UPGRADE!"); }
    static size_t ActiveBalls() { return Scene::Current().FindAll<Ball>().size(); }
};

TEST_F(UpgradeScreenTest, APressBuysOneLevelHoweverOftenThePanelWasSetUp) {
    StartAt(3, 500);
    // Sets the panel up a second time. If its buttons were then wired twice, one press would buy
    // two levels.
    Bus().Fire<GameEvents::OnTamberInitialized>();
    Play("wait 0.2");
    Photograph("start");
    const float price = Price(Count);
    const size_t ballsBefore = ActiveBalls();
    Play("tap UpgradeCount\nwait 0.2");
    Photograph("upgrade-count-effect");
    EXPECT_EQ(Level(Count), 2);
    EXPECT_EQ(Balance(), 500 - price);
    // The two extra balls belong to the moment of the purchase: after the next one, the count is
    // back at ballsBefore.
    EXPECT_EQ(ActiveBalls(), ballsBefore + 2);
    ASSERT_EQ(Reported("ballcount_upgraded").size(), 1u);
    EXPECT_EQ(Reported("ballcount_upgraded")[0].Get("priceType", ""), "cash");

    // Exactly the price, so the purchase must go through at equality and leave 0.
    Currency::Instance().SetCurrency(Price(Income));
    Play("wait 1\ntap UpgradeIncome\nwait 0.25");
    Photograph("upgrade-income-effect");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(ActiveBalls(), ballsBefore);
    EXPECT_EQ(game->EventCount("OnLevelStarted"), 0);
    Play("wait 1\nthrow 0\nwait 1");
    // No ball may come out of the purchase effect with its collider still off.
    for (const Ball* ball : Scene::Current().FindAll<Ball>()) EXPECT_TRUE(ball->BaseCollider().IsEnabled());
}

TEST_F(UpgradeScreenTest, TheFreeOfferGrantsItsLevelsOnlyForAFinishedAd) {
    // Saved before the start, so that the game comes up at level 12 with only 20 to spend, where
    // the button offers levels for an ad.
    SaveKeywords::IncomeSaveKey.Set(12);
    StartAt(3, 20);
    Photograph("start-free-offer");
    const int offered = UpgradeConfigs::Instance().Income().GetMultiplier();
    EXPECT_TRUE(Shows("+" + std::to_string(offered) + " FREE"));
    for (const std::string ads : {"skipped", "failed", "unavailable"})
        Play("ads " + ads + "\nwait 9\ntap UpgradeIncome\nwait 3");
    // Three ads without a reward change no level, and between them leave one cancel and one report
    // of an ad that was not ready.
    EXPECT_EQ(Level(Income), 12);
    EXPECT_EQ(Reported("RW_ballIncomeUpgradeButton_canceled").size(), 1u);
    EXPECT_EQ(Reported("ad_is_not_ready").size(), 1u);
    Photograph("start-ad-loading");

    Play("ads finished\nwait 70\ntap UpgradeIncome\nwait 3");
    EXPECT_EQ(Level(Income), 12 + offered);
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(AdsShown("rewarded").back(), "income_upgrade");
}

TEST_F(UpgradeScreenTest, TheLocksFollowABalanceThatOtherScreensChange) {
    StartAt(3, 5000);
    const auto isOpen = [] { return Scene::Current().Find<UpgradePanel>()->ButtonOf(Count).unLockIcon->IsActive(); };
    Currency::Instance().SetCurrency(0);
    EXPECT_FALSE(isOpen());
    // From 0 up to exactly the price, which is enough to open the lock. Nothing waits in between,
    // so the lock must follow each change at once.
    Currency::Instance().AddCurrency(Price(Count));
    EXPECT_TRUE(isOpen());
}

TEST_F(UpgradeScreenTest, AnOfferFromTheBusChargesItsOwnPrice) {
    StartAt(3, 100, {{"dynamicUpgradeFX_enabled", "false"}});
    // The second number is the level reached and the third the price, so 100 - 45 leaves 55. The
    // income offer below costs 0 and is therefore reported as paid by an ad.
    Bus().Fire(GameEvents::OnUpgradeBallCount{1, 4, 45});
    Bus().Fire(GameEvents::OnUpgradeIncome{1, 3, 0});
    Play("wait 0.2");
    Photograph("upgrade-plain-effect");
    EXPECT_THAT((std::array{Level(Count), Level(Income), int(Balance())}), ElementsAre(4, 3, 55));
    EXPECT_EQ(Reported("income_upgraded").at(0).Get("priceType", ""), "rw");
    EXPECT_FALSE(CanTap("UpgradeDirection"));
}

TEST_F(UpgradeScreenTest, TheVariantsSellTheirOwnUpgrades) {
    StartAt(4, 100, {{"directionUpgrade_enabled", "true"}, {"direction_min_level", "0"}});
    Photograph("start-direction");
    Play("tap UpgradeDirection\nwait 0.25");
    Photograph("upgrade-direction-effect");
    EXPECT_EQ(Level(Direction), 2);

    StartAt(4, 0, {{"new_upgrade_panel_icons", "true"}});
    // A cast to a reference throws if the remote value did not bring in the new kind of button, so
    // the test cannot go on with the wrong one.
    auto& button = dynamic_cast<NewCountUpgradeButton&>(Scene::Current().Find<UpgradePanel>()->ButtonOf(Count));
    // The picture changes at 8 and at 15; the cases take the levels on both sides of each step.
    for (const auto& [level, sprite] : {std::pair{7, 0}, {8, 1}, {14, 1}, {15, 2}}) {
        button.UpdateLevelText(level);
        EXPECT_EQ(button.ballsImage->sprite, button.countSprites.at(size_t(sprite))) << level;
    }
    Photograph("start-new-icons");
}

TEST_F(UpgradeScreenTest, TheSecondLevelGivesThePriceOfAnUpgradeAndInsistsOnItOnce) {
    // Set by hand, because StandAt would mark the lesson on upgrades as done and choose the
    // balance itself. Index 1 is level 2.
    Prefs::SetInt("_first_login", 1);
    LevelFunnelController::SetVirtualLevelIndex(1);
    StartAndWait();
    Photograph("forced-upgrade");
    EXPECT_EQ(Balance(), Price(Count));
    EXPECT_FALSE(Shows("DRAG TO AIM"));
    // Neither aiming nor the other upgrade gets past the lesson, and the tap on income shows no
    // ad.
    Play("touch 0.5 0.4\ntap UpgradeIncome\nwait 1");
    EXPECT_TRUE(IsForcing());
    EXPECT_THAT(AdsShown("rewarded"), ElementsAre());

    Play("tap UpgradeCount");
    EXPECT_EQ(Level(Count), 2);
    EXPECT_TRUE(Shows("DRAG TO AIM"));
    StartAndWait();
    EXPECT_FALSE(IsForcing());
}

TEST_F(UpgradeScreenTest, SixLevelsWithoutAPurchaseForceAnAffordableUpgrade) {
    SaveKeywords::CountSaveKey.Set(15);
    // At level 8 only five levels have passed since the purchase. At 9 it is six, but a balance of
    // 0 affords nothing. Level 9 with 40 meets both conditions.
    Prefs::SetInt("last_upgrade_purchased_level", 3);
    StartAt(8, 40);
    EXPECT_FALSE(IsForcing());
    StartAt(9, 0);
    EXPECT_FALSE(IsForcing());
    StartAt(9, 40);
    EXPECT_TRUE(IsForcing());
    Play("tap UpgradeIncome");
    EXPECT_FALSE(IsForcing());
    // The first tap ended the forcing; this one is an ordinary purchase. Income goes from 1 to 3,
    // while the forced upgrade counts once.
    Play("tap UpgradeIncome");
    EXPECT_EQ(Level(Income), 3);
    EXPECT_EQ(Prefs::GetInt("force_upgrade_used_count"), 1);
    EXPECT_EQ(Prefs::GetInt("last_upgrade_purchased_level"), 9);
}

TEST_F(UpgradeScreenTest, NothingIsForcedWhereTheButtonsAreHidden) {
    StartAt(9, 0);
    // Raised only after the start, so that nothing could be forced before the boss level hides the
    // buttons.
    Currency::Instance().SetCurrency(500);
    Bus().Fire<GameEvents::OnBossLevelLoaded>();
    Bus().Fire<GameEvents::OnTamberInitialized>();
    Play("wait 0.2");
    EXPECT_FALSE(IsForcing() || CanTap("UpgradeCount"));
}

TEST_F(UpgradeScreenTest, TheRewardPopupGoesThroughItsSequenceAndComesOnceALevel) {
    // The limits of 9 lie above the five popups that this test brings up, so they do not
    // interfere.
    StartAt(5, 0,
            {{"upgradeRewardPopup_reward_sequence", "3,4"},
             {"reward_upgrade_show_limit", "9"},
             {"reward_popup_session_limit", "9"}});
    Play("wait 3");  // For the first ad to load.
    LevelLoader::Instance().RestartLevel();
    Play("wait 1");
    // The popup is up by now, but its close button comes later.
    EXPECT_FALSE(CanTap("Close"));
    Play("wait 2.5");
    Photograph("upgrade-reward");
    Play("tap Close");
    LevelLoader::Instance().RestartLevel();
    Play("wait 1");
    EXPECT_EQ(Popup(), "");

    std::vector<int> gains;
    for (const std::string ads : {"finished", "skipped", "finished", "finished"}) {
        // The sum of both levels, so it does not matter which upgrade gets the reward.
        const int before = Level(Count) + Level(Income);
        // The popup comes once a level, so the mark is cleared to let the restarted level show it
        // again.
        SaveKeywords::UpgradeRewardUsed.Set(false);
        LevelLoader::Instance().RestartLevel();
        Play("ads " + ads + "\nwait 1\ntap ClaimUpgrade\nwait 4");
        gains.push_back(Level(Count) + Level(Income) - before);
        EXPECT_EQ(Popup(), "");
    }
    // A skipped ad gives 0 and does not use up its step, so the next finished one gives 4. After
    // the end of the sequence its last value repeats.
    EXPECT_THAT(gains, ElementsAre(3, 0, 4, 4));

    SaveKeywords::UpgradeRewardUsed.Set(false);
    LevelLoader::Instance().RestartLevel();
    Play("ads unavailable\nwait 1");
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(Shows("DRAG TO AIM"));
}

}  // namespace
}  // namespace vorrkal
