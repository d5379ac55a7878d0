/*
 * Tests the tiered shop by playing it: a level starts at a chosen number and balance, buttons are
 * tapped, and the result is read from the screen, the stored purchases and upgrade levels, the
 * currency and the reported events. Ownership can be written straight into the stored preferences,
 * which has to happen before the opening it is meant for. What the shop changes is also followed
 * out to the road, by comparing the ball's materials with a skin's looks and by measuring a pop
 * before and after upgrades. Restarts show as a rise in the count of loaded levels.
 */
#include "../ui/ScreenTest.h"
#include "engine/render/Renderer.h"
#include "engine/text/Strings.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "playtest/Bot.h"
#include "session/balls/BallContainer.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "shop/panel/MainPanelShopButton.h"
#include "shop/panel/ShopPanel.h"
#include "shop/panel/ShopPanelStat.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"
#include "ui/common/WarningIcon.h"
#include "ui/framework/TamberPanelController.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/StartPanel.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;
using Stored = ShopPrefManager;

class ShopTest : public ScreenTest {
protected:
    /// Waits for the first ads too.
    void OpenAt(int level, float balance, const Remote& remote = {}) {
        Prefs::SetInt("last_upgrade_purchased_level", level);
        StartAt(level, balance, remote);
        game->Wait(2);
        playtest::Bot(*game).ClearTheView();
        Press("Shop");
    }
    /// Long enough for an ad, or for a page to turn.
    void Press(const std::string& button) { Play("tap " + button + "\nwait 1"); }
    // A negative distance drags to the left and turns to the next tab, a positive one turns back.
    // The wait lets the page settle before the next swipe.
    void Swipe(float distance) {
        Drag({540, 900}, {540 + distance, 900});
        game->Wait(0.5);
    }
    // Writes the purchase and the level without the shop, an ad or any payment. It does not equip
    // the skin; tests that need that call SetEquippedBallID too.
    static void Own(const std::string& id, int level = 0) {
        Stored::SetBallSkinPurchase(id);
        Stored::SetBallUpgradeLevel(id, level);
    }
    // Wraps the records, already joined by commas, in the JSON object that the remote value holds,
    // and pairs it with its key so that it fits straight into a Remote list.
    static Remote::value_type SkinData(const std::string& records) {
        return {"newShop_ball_skin_data_list", R"({"Datas": [)" + records + "]}"};
    }

    static ShopPanel& Shop() { return *UIManager::Instance()->shopPanelController->GetPanel<ShopPanel>(); }
    static float Balance() { return Currency::Instance().CurrentCurrency(); }
    int Loads() const { return game->EventCount("OnNextLevelLoaded"); }
    static bool Warns() {
        return StartPanel::Instance()->shopButton->Get<MainPanelShopButton>().warningIcon->gameObject.IsActive();
    }
    /// The red and the green length, in segments.
    static std::pair<float, float> Bars(const Ref<ShopPanelStat>& stat) {
        // Adds the fill of the images under one bar, so four full segments and a half one give
        // 4.5. Rounding to hundredths removes the error of summing floats and lets tests compare
        // with exact numbers.
        const auto length = [](const Ref<ShopPanelStatFill>& bar) {
            float sum = 0;
            for (const Image* segment : bar->gameObject.GetComponentsInChildren<Image>()) sum += segment->FillAmount();
            return std::round(sum * 100) / 100;
        };
        return {length(stat->redFills), length(stat->greenFills)};
    }
    static bool RoadShows(const std::string& id) {
        const auto& worn = BallContainer::Instance().GetPlayerBall()->meshRenderer->materials;
        return std::ranges::any_of(SkinContainer::Instance().GetSkin(id)->MaterialHolders,
                                   [&](const MaterialHolder& look) { return look.MaterialsByObject[0] == worn; });
    }
    /// How many balls one pop leaves, and what each of them pays.
    std::pair<int, float> PopAndPay() {
        // Both measurements need the same level: index 0, one ball at 12 and one throw. The pay is
        // an average over the earners, so a swarm of 12 divides the collected currency by 10. The
        // pop has to leave more than two balls, or the divisor would be 0.
        LevelFunnelController::SetVirtualLevelIndex(0);
        StartLevel(R"("start", "straight", "finish")", R"({"type": "ball", "at": 12})");
        Play("throw 0\nwait 1.2");
        const int swarm = int(BallContainer::Instance().Balls().size());
        const int earners = swarm - 2;  // Not the thrown ball, nor the one it hit.
        return {swarm, GameStatusHandler::Instance()->GetCollectedCurrency() / float(earners)};
    }
};

TEST_F(ShopTest, LandsByItselfAfterTheThirdWinAndOnlyOnce) {
    StartGame();
    Play("play 2");
    EXPECT_EQ(Reported("shop_open").size(), 0u);
    Play("play 1");
    EXPECT_EQ(Reported("shop_open").size(), 1u);
    EXPECT_EQ(UIManager::Instance()->shopPanelController->OpeningSource, OpenType::forced_open);
    EXPECT_EQ(PlayerPrefsController::GetShopForcelandLastLevel(), 4);

    // The skin that the bot declined is still there, and equipping it reloads the same level.
    const int loads = Loads();
    Press("Shop");
    Press("Claim_fruit");
    Play("tap CloseShop\nwait 3");
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_FALSE(CanTap("CloseShop"));
}

TEST_F(ShopTest, ASkinIsClaimedUpgradedAndSeenOnTheRoadAndItsSkillsCount) {
    StartAt(1, 0);
    // Measured before anything is claimed, because the last checks compare the upgraded ball with
    // these figures as differences.
    const auto [plainSwarm, plainPay] = PopAndPay();

    // The balance covers exactly two upgrades: the first costs 500 and the second 600, which
    // together make 1100. The claim between them is paid with an ad and takes nothing from it.
    OpenAt(7, 1100);
    Photograph("shop-open");
    EXPECT_TRUE(Shows("LEVEL 10") && CanTap("Claim_marble") && !CanTap("Claim_emoji"));
    Press("Skin_fruit");
    Photograph("shop-claimable");
    EXPECT_EQ(Stored::GetEquippedBallID(), "classic");
    EXPECT_FALSE(CanTap("UpgradeBall"));

    Press("Claim_fruit");
    Photograph("shop-claimed");
    EXPECT_THAT(AdsShown("rewarded"), ElementsAre("skin_claim"));
    EXPECT_EQ(Reported("RW_skin_claim_success").at(0).Get("skin", ""), "fruit");
    EXPECT_TRUE(Shows("0/10") && Shows("500") && !CanTap("Claim_fruit"));

    Press("UpgradeBall");
    Play("tap UpgradeBall\nwait 0.2");  // With exactly its price.
    Photograph("shop-upgraded");
    EXPECT_NEAR(Balance(), 0, 0.001);
    EXPECT_TRUE(Shows("2/10") && Shows("0.0") && Shows("FREE"));
    EXPECT_EQ(Reported("shop_upgraded").at(1).Get("upgraded_level", 0), 2);
    // With nothing left to spend, the third upgrade is paid with an ad. It is reported under its
    // own event, and the balance stays at 0.
    Press("UpgradeBall");
    EXPECT_EQ(Reported("shop_upgraded_rw").at(0).Get("upgraded_level", 0), 3);
    EXPECT_NEAR(Balance(), 0, 0.001);

    Press("Skin_emoji");  // A last look at a locked one must not keep the old balls on the road.
    Photograph("shop-locked");
    // The claimed skin is not yet on the road while the shop is open; the balls change when it
    // closes.
    EXPECT_TRUE(RoadShows("classic"));
    Press("CloseShop");
    Photograph("shop-left");
    EXPECT_TRUE(RoadShows("fruit"));

    const auto [swarm, pay] = PopAndPay();
    // Worked out, 4 times 1.6 is 6.4, which gives 6 whole balls more. For the pay, 4 times 0.05 is
    // 0.2, and counted twice that is 0.4.
    EXPECT_EQ(swarm, plainSwarm + 6);         // Skill 4, at 1.6 balls each.
    EXPECT_NEAR(pay, plainPay + 0.4f, 1e-4);  // Skill 4, at 0.05 each in the income, and again on top of it.
}

TEST_F(ShopTest, AnAdThatDoesNotFinishChangesNothingAndCanBeTriedAgain) {
    OpenAt(4, 0);
    // One game goes through the four endings in turn, with the finished ad last, so an earlier
    // ending that left the shop stuck would make the last round fail.
    for (const std::string ending : {"skipped", "failed", "unavailable", "finished"}) {
        SCOPED_TRACE(ending);
        Play("ads " + ending + "\nwait 70");
        if (ending == "unavailable") Photograph("shop-no-ads");
        Press("UpgradeBall");
        game->Wait(70);
        Press("Claim_fruit");
        // The level is compared with a bool: it has to be 0 after the first three endings and
        // exactly 1 after the finished ad. The balance is 0, so the upgrade cannot be bought with
        // currency.
        EXPECT_EQ(Stored::GetBallUpgradeLevel("classic"), ending == "finished");
        EXPECT_EQ(Stored::IsBallSkinPurchased("fruit"), ending == "finished");
        EXPECT_TRUE(CanTap("CloseShop"));
    }
}

TEST_F(ShopTest, ClosingWithoutAChangeKeepsTheLevelEvenBeforeTheSelection) {
    OpenAt(4, 500);
    Press("Skin_marble");
    Press("CloseShop");
    // There is no wait between these two taps, so the shop is closed before it has selected a
    // skin. That is why the tab's opening is reported once although the shop was opened twice.
    Play("tap Shop\ntap CloseShop\nwait 1");
    EXPECT_EQ(Reported("common_open").size(), 1u);
    // The one load is that of the start, so neither closing restarted the level.
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(playtest::Bot::CanAim() && Warns());
    Photograph("shop-button");
    // The balance goes from 500 to 499, just below the price of the first upgrade, so the warning
    // has to go out at once.
    Currency::Instance().AddCurrency(-1);
    EXPECT_FALSE(Warns());
}

TEST_F(ShopTest, OpensOnTheEquippedSkinAndTurnsByTabAndSwipe) {
    Own("western", 4);
    Own("halloween");
    Own("pixel", 10);
    Stored::SetEquippedBallID("western");
    OpenAt(41, 12345.6f);
    Photograph("shop-epic");
    // The price grows by a fifth with each level, so at level 4 it is 500 times 1.2 to the fourth
    // power, which is 1036.8.
    EXPECT_TRUE(CanTap("Skin_western") && Shows("1036.8") && !Shows("SPECIAL"));
    EXPECT_EQ(Bars(Shop().speedStat), std::pair(4.5f, 4.5f));

    // Epic has one page after it here, since SPECIAL is not shown. The second swipe runs past the
    // end and must neither leave the legendary page nor report it again.
    for (int i = 0; i < 2; ++i) Swipe(-300);
    EXPECT_EQ(Reported("legendary_open").size(), 1u);
    Press("Skin_scifi");
    Photograph("shop-legendary");
    // For the equipped skin both lengths were 4.5; with this one selected, the green falls half a
    // segment short of the red.
    EXPECT_EQ(Bars(Shop().speedStat), std::pair(4.5f, 4.f));

    Press("RARE");
    Press("Skin_pixel");
    Photograph("shop-rare");
    // Pixel was stored at level 10, the last one, so a word takes the place of the price and there
    // is nothing to tap.
    EXPECT_TRUE(Shows("MAX") && !CanTap("UpgradeBall"));
    // The first swipe reaches the common page and the second has nowhere to go, so one opening is
    // reported.
    for (int i = 0; i < 2; ++i) Swipe(300);
    EXPECT_EQ(Reported("common_open").size(), 1u);
    EXPECT_TRUE(CanTap("Skin_classic"));
}

TEST_F(ShopTest, TheUpgradeOfferLiesOverTheShopAndRefreshesIt) {
    OpenAt(4, 0);
    UIManager::Instance()->ShowPopup<SkinUpgradeOfferPopupPanel>(OpenType::forced_open);
    game->Wait(1);
    Photograph("shop-under-offer");
    // The popup has to take the touches, so the tab beneath it cannot be tapped.
    EXPECT_FALSE(CanTap("RARE"));
    Press("UpgradeSkin");
    // The offer raises the equipped skin by three levels at once, from 0 to 3, and the open shop
    // must show that without being reopened.
    EXPECT_TRUE(Shows("3/10"));
}

TEST_F(ShopTest, ItTakesTurnsOnTheStageWithANewSkinsPopup) {
    StartAt(4, 0);
    // The event names the skin, so it is fired before the popup that presents it is shown.
    Bus().Fire(GameEvents::OnNewSkinAvailable{.NewSkin = SkinContainer::Instance().GetSkin("fruit")});
    UIManager::Instance()->ShowPopup<ShopSkinUnlockPopupPanel>(OpenType::self_open);
    UIManager::Instance()->ShowShopPanel();
    game->Wait(1);
    // The popup and the shop share this one stage. The glow is lit while the popup is up; once its
    // button has been pressed, the first preview point is active for the shop and the glow is off.
    const UIShopPreview& stage = *UIShopPreview::Instance();
    EXPECT_TRUE(stage.newShopGlow->IsActive());
    Press("EquipSkin");
    EXPECT_TRUE(stage.previewPoints[0]->gameObject.IsActive() && !stage.newShopGlow->IsActive());
    Press("CloseShop");
    EXPECT_TRUE(RoadShows("fruit"));
}

TEST_F(ShopTest, AGrantedSkinTellsItsOpenerBeforeTheNoticeThatNoOtherFollows) {
    StartAt(4, 0);
    std::vector<std::string> heard;
    // Both callbacks write to the same list, so the final check covers their order and also that
    // each came exactly once.
    Bus().Subscribe<GameEvents::OnSkinNotAvailable>(*game, [&] { heard.emplace_back("notice"); });
    Bus().Fire(GameEvents::OnNewSkinAvailable{.NewSkin = SkinContainer::Instance().GetSkin("fruit"),
                                              .OnHide = [&] { heard.emplace_back("opener"); },
                                              .CallNotAvailable = true});
    UIManager::Instance()->ShowPopup<ShopSkinUnlockPopupPanel>(OpenType::self_open);
    game->Wait(1);
    Press("EquipSkin");
    game->Wait(1);
    EXPECT_THAT(heard, testing::ElementsAre("opener", "notice"));
}

TEST_F(ShopTest, TheSpecialTabListsOnlyOwnedSkinsWithoutTheChests) {
    Own("magma");
    const Remote noChests{
        {"reachable_level_end_data_v2", R"({"is_reachable_level_end_active": false, "LevelEndDatas": [{}]})"}};
    OpenAt(4, 0, noChests);
    Press("SPECIAL");
    // Magma is listed because it is owned. Prism is a special skin too, but it is not owned, so
    // with the level end switched off it stays out.
    EXPECT_TRUE(CanTap("Skin_magma") && !CanTap("Skin_prism"));
}

TEST_F(ShopTest, SpecialSkinsAreShownButNeverClaimable) {
    PlayerPrefsController::SetReachableLevelEndPortalReached();
    OpenAt(4, 0);
    Photograph("shop-five-tabs");
    // The mark is seen on the tabs before and after, so its absence in between belongs to the
    // special skin and not to the shop as a whole.
    EXPECT_TRUE(Shows("!"));
    Press("SPECIAL");
    Press("Skin_prism");
    Photograph("shop-special");
    EXPECT_FALSE(Shows("!") || CanTap("Claim_prism"));
    Press("RARE");
    EXPECT_TRUE(Shows("!"));
}

TEST_F(ShopTest, OddRemoteValuesLeaveItWorking) {
    Own("fruit", 30);
    Stored::SetEquippedBallID("fruit");
    // Several values are odd at once: unknown names before the one known tier, two maximums of 0,
    // and records that switch off the equipped skin and another one. The stored level of 30 lies
    // above the usual ten as well.
    OpenAt(4, 0,
           {{"newShop_tiers", "a,b,c,d,e,f,epic"},
            {"newShop_stats_max_level", "0"},
            {"newShop_upgrade_max_level", "0"},
            SkinData(R"({"ItemId": "fruit", "IsActiveForce": false}, {"ItemId": "marble", "IsActive": false})")});
    Photograph("shop-odd");
    EXPECT_EQ(Stored::GetEquippedBallID(), "classic");
    EXPECT_TRUE(CanTap("Skin_classic") && !CanTap("Skin_fruit") && !CanTap("Skin_marble") && Shows("MAX"));
    // A maximum of 0 cannot serve as a divisor, so full bars of 10 segments and the upper end of
    // the fill's width are expected instead.
    EXPECT_EQ(Bars(Shop().luckStat), std::pair(10.f, 10.f));
    EXPECT_EQ(Shop().upgradeLevelFillImage->Size().x, Shop().upgradeLevelFillImageMinMax.y);
    Press("EPIC");
    Press("Skin_planet");
    EXPECT_TRUE(Shows("PLANETS"));
}

TEST_F(ShopTest, SwitchedOffItNeverLandsAndItsButtonOpensTheOlderShop) {
    // A count of 1 would let the shop land after the first win, so that it stays away shows that
    // the switch comes first.
    StartAt(3, 0, {{"newShop_active", "false"}, {"newShop_force_land_level_count", "1"}});
    Play("play 1\nwait 2");
    EXPECT_FALSE(CanTap("CloseShop"));
    EXPECT_EQ(Reported("shop_open").size(), 0u);
    Press("Shop");
    EXPECT_TRUE(CanTap("SkinAction") && !Shop().gameObject.IsActive());
}

TEST_F(ShopTest, EverySkinWearsOnTheRoadWhatTheShopShows) {
    OpenAt(3, 0);
    // The first opening serves to read the list of skins. Their ids and tab names are copied as
    // strings, so the loop after the second start does not depend on pointers from the first one.
    std::vector<std::pair<std::string, std::string>> skins;
    for (const SkinValue* skin : SkinContainer::Instance().SkinValues()) {
        Own(skin->itemID);
        skins.emplace_back(skin->itemID, ToUpper(skin->tier));
    }
    OpenAt(3, 0);
    // Each round ends by reopening the shop, because the next one begins with a tap on a tab. The
    // tab's name is the tier in capitals, such as EPIC for epic.
    for (const auto& [id, tab] : skins) {
        Press(tab);
        Press("Skin_" + id);
        Photograph("skin-" + id + "-shop");
        Press("CloseShop");
        EXPECT_TRUE(RoadShows(id)) << id;
        Photograph("skin-" + id + "-road");
        Press("Shop");
    }
}

}  // namespace
}  // namespace vorrkal
