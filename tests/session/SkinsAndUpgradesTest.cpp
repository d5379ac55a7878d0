/*
 * Checks how upgrade levels, skins and costumes turn into ball counts, income, reach, prices and
 * visible objects. The upgrade values combine a stored level, the economy settings and the bonuses
 * of the equipped skin, so a change in any of them shows up in UpgradeConfigs. Both shops are
 * covered: the tiered one unlocks by position in the level funnel, the older one by wins. Skin
 * lists and bonuses from RemoteConfig take effect when the container is initialized, so tests set
 * them before that call.
 */
#include "content/skins/Skins.h"
#include "content/ui/Kit.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/text/Numbers.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteConfig.h"
#include "session/balls/CustomBall.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelFunnelController.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/CostumeController.h"
#include "session/skins/SkinContainer.h"
#include "session/startup/LoadingManager.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

using namespace vorrkal;
using testing::ElementsAre;

namespace {

// The skins and costumes are installed but not initialized, so a test can first set its remote and
// stored values and then call Initialize itself.
class SkinTest : public support::AppTest {
protected:
    SkinTest() {
        Container::Initialize();
        InstallSkins();
        InstallCostumes();
    }
    static void Remote(const std::string& key, const std::string& value) {
        RemoteConfig::GetInstance().Set(key, value);
    }

    // These references are bound before the constructor's body runs, so the instances have to
    // remain the same objects while that body sets them up.
    SkinContainer& skins = SkinContainer::Instance();
    CostumeContainer& costumes = CostumeContainer::Instance();
    UpgradeConfigs& upgrades = UpgradeConfigs::Instance();
    ConfigVars& vars = ConfigVars::Instance();
};
using UpgradeTest = SkinTest;

TEST_F(UpgradeTest, ValuesFollowTheLevelUpToTheMaximumAndPricesBeyond) {
    struct Row {
        int level, balls;
        float income, reach;
        int price;
    };
    // Level -3 counts as 1, and 99 stops at the values of level 21: 4 + 21 = 25 balls, 0.1 * 21 =
    // 2.1 income and 5 + 2 * 20 = 45 reach. Level 4 fits the same sums with 8, 0.4 and 11.
    for (const Row& row :
         {Row{1, 5, 0.1f, 5, 5}, {-3, 5, 0.1f, 5, 5}, {4, 8, 0.4f, 11, 17}, {99, 25, 2.1f, 45, 37726}}) {
        for (const PrefInt& key :
             {SaveKeywords::CountSaveKey, SaveKeywords::IncomeSaveKey, SaveKeywords::DirectionSaveKey})
            key.Set(row.level);
        EXPECT_EQ(upgrades.Count().GetValue(), row.balls);
        EXPECT_FLOAT_EQ(upgrades.Income().GetValue(), row.income);
        EXPECT_FLOAT_EQ(upgrades.Direction().GetValue(), row.reach);
        EXPECT_EQ(upgrades.Count().GetCurrency(), row.price);
    }
    // The stored levels are still 99 from the last row, so each setting below answers with its own
    // maximum. ConfigVars fields work at once, without a call to Init.
    vars.count_upgrade_effects = "5-6";
    EXPECT_EQ(upgrades.Count().GetValue(), 6);
    vars.is_new_economy_remotes_on = false;
    EXPECT_EQ(upgrades.Count().GetValue(), 30);
    EXPECT_EQ(upgrades.Count().GetValueUnclamped(), 108);

    Remote("upgrade_costs", "0-2");  // No price at all.
    // Init reads the costs again. A text without a price must leave the previous prices in use.
    upgrades.Init();
    EXPECT_EQ(upgrades.Count().GetCurrency(), 37726);
}

TEST_F(UpgradeTest, AReturningPlayerLosesLevelsOnceARun) {
    vars.new_upgrade_opt_on = true;
    SaveKeywords::CountSaveKey.Set(30);
    CountUpgradeItem& count = upgrades.Count();
    // Two hours away is not yet long enough, and a date that cannot be read counts as no absence.
    // Both leave the maximum of 25, although the stored level of 30 lies beyond it.
    for (const std::string& lastQuit : {DateTime::Now().AddHours(-2).ToString(), std::string("yesterday")}) {
        LoadingManager::LastQuitStr.Set(lastQuit);
        count.OptimizeForReturningPlayer();
        EXPECT_EQ(count.GetValue(), 25);
    }
    LoadingManager::LastQuitStr.Set(DateTime::Now().AddHours(-2.5).ToString());
    // After two and a half hours Init takes five balls away. The second Init sees the same old
    // date but must not take them again, so the level bought in between remains.
    upgrades.Init();
    EXPECT_EQ(count.GetValue(), 20);
    count.IncreaseLevel();
    upgrades.Init();
    EXPECT_EQ(count.GetValue(), 21);
}

TEST_F(UpgradeTest, TheEquippedSkinAddsItsRemoteSkills) {
    // The unknown ID "nobody" comes first, to show that it does not stop the entries after it from
    // being read.
    Remote("newShop_ball_skin_data_list", R"({"Datas": [{"ItemId": "nobody"}, {"ItemId": "fruit", "Skills": [
        {"SkillId": "ball_count", "BaseValue": 2, "IncreaseValue": 1},
        {"SkillId": "income", "BaseValue": 1, "IncreaseValue": 1}, {"SkillId": "speed", "BaseValue": 10}]}]})");
    skins.Initialize();
    EXPECT_FALSE(skins.CanUpgradeAnySkin());
    // The second argument also equips the skin: its bonuses count below without a call to
    // EquipItem.
    skins.Purchase(*skins.GetSkin("fruit"), true);
    ShopPrefManager::SetBallUpgradeLevel("fruit", 3);
    // The 5 is the base count at upgrade level 1, and the 8 comes from the skin at its level 3.
    EXPECT_EQ(upgrades.Count().GetValue(), 5 + 8);
    EXPECT_FLOAT_EQ(upgrades.Income().GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(upgrades.GetPowerValue(), 31.5f);
    EXPECT_EQ(skins.GetCurrentSkinValue().NewShopLuckValue(), 0);

    // The next skin upgrade costs more than 863 and at most 865, so adding 2 crosses the price.
    Currency::Instance().SetCurrency(863);
    EXPECT_FALSE(skins.CanUpgradeAnySkin());
    Currency::Instance().AddCurrency(2);
    EXPECT_TRUE(skins.CanUpgradeAnySkin());
}

TEST_F(SkinTest, BadRemoteAndStoredValuesLeaveUsableSkins) {
    Remote("newShop_ball_skin_data_list", "{\"Datas\": [");
    // The stored ID matches no skin, so Initialize falls back to classic and also writes that back
    // to the preferences.
    ShopPrefManager::SetEquippedBallID("gone");
    skins.Initialize();
    EXPECT_EQ(skins.GetCurrentSkinValue().itemID, "classic");
    EXPECT_EQ(ShopPrefManager::GetEquippedBallID(), "classic");

    Remote("newShop_active", "false");
    skins.Initialize();
    skins.SetCurrentSkinIndex(18);
    EXPECT_EQ(skins.GetCurrentSkinValue().skinName, "CAR");  // The special skins are not in the older shop.
    // An index past the end selects the last costume.
    costumes.SetCurrentCostumeIndex(99);
    EXPECT_EQ(costumes.GetCurrentCostumeValue(), &costumes.costumeValues.back());
}

TEST_F(SkinTest, TheTieredShopOffersASkinAfterTheLevelBeforeItsOwn) {
    skins.Initialize();
    std::vector<std::string> notices;
    Bus().Subscribe<GameEvents::OnSkinNotAvailable>(Owner::None(), [&] { notices.emplace_back("-"); });
    Bus().Subscribe<GameEvents::OnNewSkinAvailable>(
        Owner::None(), [&](const GameEvents::OnNewSkinAvailable& offer) { notices.push_back(offer.NewSkin->itemID); });
    // Marble is owned but not equipped, and a skin already bought is neither announced nor listed
    // as waiting.
    skins.Purchase(*skins.GetSkin("marble"), false);
    for (int passed = 0; passed < 9; ++passed) {
        // The offer depends on the position, so it is set before IncreaseExp. Fruit is announced
        // at position 2 and emoji at 8; the other calls report that nothing is available.
        LevelFunnelController::SetVirtualLevelIndex(passed);
        skins.IncreaseExp();
    }
    EXPECT_THAT(notices, ElementsAre("-", "-", "fruit", "-", "-", "-", "-", "-", "emoji"));
    // Emoji was announced by the last call but is not unlocked while the position is still 8.
    EXPECT_THAT(skins.GetUnlockedAndNotPurchasedSkins(), ElementsAre(skins.GetSkin("fruit")));
}

TEST_F(SkinTest, TheOlderShopUnlocksByWinsAndHasItsOwnBonuses) {
    Remote("newShop_active", "false");
    Remote("oldShop_ball_bonus_datas_list", R"({"Datas": [{"SkinID": "fruit", "BonusDatas": [
        {"BonusID": "BallCount", "BonusValue": 2.9}, {"BonusID": "Speed", "BonusValue": 0.2}]}]})");
    skins.Initialize();
    skins.Purchase(0, true);
    SkinValue& fruit = *skins.GetSkin("fruit");
    // The check stands before each win, so fruit has to stay locked through two wins and open with
    // the third, which also sets the progress back to 0.
    for (int wins = 0; wins < 3; ++wins) {
        EXPECT_TRUE(fruit.IsLock());
        skins.IncreaseExp();
    }
    EXPECT_FALSE(fruit.IsLock());
    EXPECT_EQ(skins.GetExp(), 0);

    skins.EquipItem(fruit);
    // The bonus of 2.9 is cut to 2 whole balls, not rounded to 3.
    EXPECT_EQ(upgrades.Count().GetValue(), 5 + 2);
    EXPECT_EQ(fruit.bonusText, "<color=green>%1</color> SPEED");

    // With no skin left to unlock, a further win reports full progress, and the last skin is the
    // current one.
    skins.UnLockSkins();
    skins.IncreaseExp();
    EXPECT_EQ(skins.GetExpProgress(), 1);
    EXPECT_EQ(&skins.GetCurrentSkinValue(), skins.SkinValues().back());
}

TEST_F(SkinTest, EveryVariantIsABallWithAnIdAndALookOfItsOwn) {
    skins.Initialize();
    // A reward is either a number or the ID of an installed skin; a misspelt ID would fail here.
    for (const std::string& reward : RemoteValues::PinBallRewardIDList())
        EXPECT_TRUE(ParseInt(reward) || skins.GetSkin(reward)) << reward;

    int id = 0;
    // The ball IDs run on from 1 without a gap, through the skins in shop order and the variants
    // within each. Prefabs and material holders are matched by index, so adding a variant shifts
    // the IDs after it.
    for (const SkinValue* skin : skins.SkinValues()) {
        for (size_t i = 0; i < skin->MaterialHolders.size(); ++i) {
            Ball& ball = skin->BallPrefabs.at(i).Instantiate().Get<Ball>();
            EXPECT_EQ(ball.BallUniqueID(), ++id);
            EXPECT_EQ(ball.meshRenderer->mesh, skin->MaterialHolders[i].meshes[0]);
            EXPECT_EQ(ball.meshRenderer->materials, skin->MaterialHolders[i].MaterialsByObject[0]);
            EXPECT_EQ(bool(ball.GetComponent<CustomBall>()), skin->skinName == "CAR" || skin->skinName == "WHEEL");
        }
    }
}

TEST_F(SkinTest, EverySkinAndCostumeHasAPicture) {
    std::vector<Sprite> pictures;
    for (const SkinValue& skin : skins.skinValues) pictures.push_back(skin.itemImage);
    for (const CostumeValue& costume : costumes.costumeValues) pictures.push_back(costume.previewSprite);
    GameObject& sheet = GameObject::Create("Sheet");
    sheet.Add<Canvas>();
    kit::AddImage(sheet, "Paper", Shape{}, kit::At(0, 0, {1080, 1920})).color = theme::kSand;
    // Four pictures to a row: number 5 lands in column 1 and row 1, at x = 265 - 397 = -132 and y
    // = 810 - 270 = 540.
    for (int i = 0; i < std::ssize(pictures); ++i)
        kit::AddImage(sheet, "Tile", pictures[i], kit::At(i % 4 * 265 - 397, 810 - i / 4 * 270, {260, 260}));
    RunFrames(1);

    const Capture capture = CaptureFrame();
    // The sheet is kept for people to look at. The checks below read the pictures themselves:
    // opaque at a point within the figure, clear in the corner.
    support::KeepPicture(capture.picture, "skins");
    for (const Sprite& picture : pictures) {
        const Bitmap pixels = picture.texture->ReadPixels();
        EXPECT_EQ(pixels.Pixel(pixels.width / 2, pixels.height * 2 / 3).a, 1);
        EXPECT_EQ(pixels.Pixel(0, 0).a, 0);
    }
}

TEST_F(SkinTest, ChestsOfferEachCostumeAndThenTheMissingOnes) {
    // Shortened before any address is taken, since the checks compare addresses: the offer has to
    // be the element itself and not a copy.
    costumes.costumeValues.resize(3);
    for (const CostumeValue& costume : costumes.costumeValues) {
        EXPECT_EQ(&costumes.GetOfferCostumeValue(), &costume);
        costumes.ProgressCostumeOfferIndex();
    }
    costumes.Purchase(0);
    costumes.Purchase(2);
    // After three steps the offer would be back at the first costume, but that one is owned, so it
    // moves to the only one missing. With all owned, the first is offered again.
    EXPECT_EQ(&costumes.GetOfferCostumeValue(), &costumes.costumeValues[1]);
    costumes.UnLockCostumes();
    EXPECT_EQ(&costumes.GetOfferCostumeValue(), &costumes.costumeValues[0]);
}

TEST_F(SkinTest, ABallWearsOneCostumeWhichFollowsIt) {
    const auto shown = [](const CostumeController& controller) {
        return controller.GetComponentsInChildren<MeshRenderer>();
    };
    Transform& ball = GameObject::Create("Ball").transform;
    Remote("costume_shop_active", "true");
    auto& unbought = GameObject::Create("Costumes").Add<CostumeController>();
    unbought.Add(ball);
    EXPECT_THAT(shown(unbought), ElementsAre());

    // The purchase comes before the new controller is created and the level event is fired, so
    // that the controller finds a costume to put on.
    costumes.Purchase(1);
    auto& controller = GameObject::Create("Costumes").Add<CostumeController>();
    Bus().Fire<GameEvents::OnLevelLoaded>();
    controller.Add(ball);
    // Adding the same ball twice must not dress it twice.
    controller.Add(ball);
    ball.SetPose({1, 2, 3}, Euler(40, 0, 0));
    RunFrames(1);
    ASSERT_EQ(shown(controller).size(), 1u);
    // The costume sits 0.5 above the ball's centre and stays upright, so it takes over the ball's
    // position but not its turn of 40 degrees.
    EXPECT_EQ(shown(controller)[0]->transform.Position(), Vec3(1, 2.5f, 3));
    EXPECT_EQ(shown(controller)[0]->transform.Up(), kUp);

    controller.Remove(ball);
    for (int i = 0; i < 60; ++i) controller.Add(GameObject::Create("Ball").transform);
    EXPECT_EQ(shown(controller).size(), 60u);
    // Sixty children for sixty balls: the costume of the removed ball was reused or destroyed, not
    // left behind as an extra child.
    EXPECT_EQ(controller.transform.ChildCount(), 60);
}

}  // namespace
