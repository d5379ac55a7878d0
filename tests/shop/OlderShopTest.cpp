/*
 * Plays the older shop inside a running game: the tests start a level with chosen remote values,
 * tap buttons by name, and then read the panel, the skin and costume containers, the stored
 * preferences and the reported events. The usual way in is one helper that turns the tiered shop
 * off before the level starts. Whether closing the shop restarted the level is judged by the count
 * of loaded levels, taken beforehand and compared afterwards. Skins and costumes are unlocked
 * directly on their values, so that the ads and the wearing can be tested without playing for the
 * unlock.
 */
#include "../ui/ScreenTest.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "playtest/Bot.h"
#include "session/balls/BallContainer.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"
#include "shop/older/ShopPanel.h"

namespace vorrkal {
namespace {

using older::ShopButtonState;

class OlderShopTest : public ScreenTest {
protected:
    /// At level 3, where the shop's button shows, with the first ads loaded.
    void Open(Remote remote = {}) {
        // Added to the test's own values before the start, so each opening through this helper
        // runs with the tiered shop off. A test that wants it on calls StartAt itself.
        remote.push_back({"newShop_active", "false"});
        StartAt(3, 0, remote);
        game->Wait(2);
        playtest::Bot(*game).ClearTheView();
        Press("Shop");
    }
    void Press(const std::string& button) { Play("tap " + button + "\nwait 1"); }
    int Loads() const { return game->EventCount("OnNextLevelLoaded"); }
    // The search includes inactive objects, so the panel is found while it is hidden too. The
    // result is dereferenced unchecked, so a level has to be running.
    static older::ShopPanel& Panel() { return *Scene::Current().Find<older::ShopPanel>(Inactive::Include); }
    static ShopButtonState SkinButton() { return Panel().skinShop->button->CurrentState(); }
    static ShopButtonState CostumeButton() { return Panel().costumeShop->button->CurrentState(); }
    static SkinContainer& Skins() { return SkinContainer::Instance(); }
    static CostumeContainer& Costumes() { return CostumeContainer::Instance(); }
};

TEST_F(OlderShopTest, GrantsClassicThenClaimsASkinForAnAdAndTheRoadWearsIt) {
    Open();
    Photograph("older-shop");
    EXPECT_EQ(Prefs::GetInt("current_skin_index", -1), 0);
    EXPECT_TRUE(Skins().SkinValues().at(0)->IsPurchased());
    EXPECT_EQ(Skins().SkinValues().size(), 16u) << "the skins marked for the older shop";
    EXPECT_TRUE(Shows("CLASSIC"));
    EXPECT_EQ(SkinButton(), ShopButtonState::Current);

    // The list wraps around: with 16 skins a step back from index 0 gives 15, the next step
    // forward returns to 0, and the second one reaches 1.
    Press("PreviousSkin");
    EXPECT_EQ(Panel().skinShop->ShownIndex(), 15) << "from the first to the last";
    Press("NextSkin");
    Press("NextSkin");
    EXPECT_EQ(Panel().skinShop->ShownIndex(), 1);
    // Unlocking alone does not put the skin on: the button then asks for an ad, and the finished
    // ad makes the skin current.
    Skins().SkinValues().at(1)->UnLock();
    Play("ads finished\nwait 0.6");
    EXPECT_EQ(SkinButton(), ShopButtonState::Ads);
    Photograph("older-shop-claim");
    Press("SkinAction");
    EXPECT_THAT(AdsShown("rewarded"), testing::ElementsAre("skin_claim"));
    EXPECT_EQ(Reported("skin_claim").size(), 1u);
    EXPECT_EQ(Reported("RW_ballSkinButton_success").size(), 1u);
    EXPECT_EQ(Prefs::GetInt("current_skin_index", -1), 1);
    EXPECT_EQ(SkinButton(), ShopButtonState::Current);

    const int loads = Loads();
    Play("tap CloseShop\nwait 3");
    EXPECT_EQ(Loads(), loads + 1) << "another skin restarts the level";
    EXPECT_EQ(&Skins().GetCurrentSkinValue(), Skins().SkinValues().at(1));
    EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), Skins().SkinValues().at(1)->itemID)
        << "the tiered shop would keep it too";
    // A skin can hold several looks, so it is enough that one of them has the ball's materials for
    // its first object.
    const auto& worn = BallContainer::Instance().GetPlayerBall()->meshRenderer->materials;
    EXPECT_TRUE(std::ranges::any_of(Skins().SkinValues().at(1)->MaterialHolders, [&](const MaterialHolder& look) {
        return look.MaterialsByObject[0] == worn;
    })) << "the road's ball wears it";
}

TEST_F(OlderShopTest, ACostumeTakesThreeAdsIsWornAndComesOffAgain) {
    Open({{"costume_shop_active", "true"}, {"chest_shop_rw_active", "true"}});
    const int loads = Loads();
    Press("CostumesTab");
    Press("CloseShop");
    EXPECT_EQ(Loads(), loads) << "with no change, the level goes on";
    EXPECT_TRUE(CanTap("UpgradeCount")) << "the upgrades come back";

    Costumes().costumeValues.at(0).UnLock();
    Press("Shop");
    EXPECT_FALSE(CanTap("SkinAction")) << "it opens on the category chosen last";
    // The tab itself was tapped once, so the second report comes from reopening the shop on that
    // category.
    EXPECT_EQ(Reported("costume_tap_tapped").size(), 2u);
    Play("ads finished\nwait 0.6");
    EXPECT_TRUE(Shows("0/3"));
    // The third ad stands outside the loop because it completes the costume, which is then worn
    // instead of showing another count.
    for (const char* count : {"1/3", "2/3"}) {
        Press("CostumeAction");
        game->Wait(0.6);
        EXPECT_TRUE(Shows(count)) << count;
    }
    Photograph("older-shop-costume");
    Press("CostumeAction");
    EXPECT_EQ(Costumes().GetCurrentCostumeIndex(), 0);
    EXPECT_EQ(CostumeButton(), ShopButtonState::Current);
    // The same button takes a worn costume off, which moves the index from 0 back to kNoCostume.
    Press("CostumeAction");
    EXPECT_EQ(Costumes().GetCurrentCostumeIndex(), CostumeContainer::kNoCostume);
    EXPECT_EQ(Reported("costume_unequipped").at(0).Get("costume name", std::string()),
              Costumes().costumeValues.at(0).costumeName);
    Play("tap CloseShop\nwait 3");
    EXPECT_EQ(Loads(), loads + 1) << "the first costume counts as worn until it is taken off";
}

TEST_F(OlderShopTest, UnlockingEverythingKeepsTheEquippedSkinAndTheTieredShopLeavesItAlone) {
    // Stored before the start, so that the game finds index 3 already equipped.
    Prefs::SetInt("current_skin_index", 3);
    Prefs::SetBool("classic_skin_lock_state", true);  // Classic is owned already, so it is not put on.
    Prefs::SetBool("classic_skin_purchase_state", true);
    Open({{"unlock_shop_items", "true"}});
    EXPECT_EQ(Skins().GetCurrentSkinIndex(), 3);
    EXPECT_TRUE(std::ranges::all_of(Skins().SkinValues(), &SkinValue::IsPurchased));
    EXPECT_TRUE(std::ranges::all_of(Costumes().costumeValues, &CostumeValue::IsPurchased));

    StartAt(3, 0, {{"newShop_active", "true"}});
    // Read after the second start, so that nothing but Show and Hide lies between the two
    // readings.
    const int disabled = game->EventCount("OnShopDisabled");
    Panel().Show();
    Panel().Hide();
    EXPECT_EQ(game->EventCount("OnShopDisabled"), disabled)
        << "the older shop does nothing while the tiered one serves";
    EXPECT_EQ(Skins().GetCurrentSkinValue().itemID, "emoji") << "the skin worn in the older shop";
}

}  // namespace
}  // namespace vorrkal
