/*
 * Puts setting texts into the one RemoteConfig store, through Init or Set, and reads them back
 * through RemoteValues and ConfigVars, which turn them into numbers, lists and price curves. A
 * text that does not read or is out of range gives way to a default, and the tests count the log
 * lines that this leaves under the key. ConfigVars also has fields of its own, filled by Load or
 * written directly.
 */
#include "services/remote/RemoteValues.h"

#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/LevelFunnelData.h"
#include "services/remote/RemoteConfig.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;
using RemoteValuesTest = support::AppTest;

RemoteConfig& Store() { return RemoteConfig::GetInstance(); }

TEST_F(RemoteValuesTest, AConfigurationIsAppliedUpToItsFirstFault) {
    // Init adds to what the store holds, so keys of the first configuration outlive the second,
    // but a configuration without a tag resets it to NO_TAG. Of a key listed twice the later value
    // counts.
    Store().Init(R"({"tag":"A","data":{"keys":["kept","twice","twice","empty"],"values":["1","1","2",""]}})");
    Store().Init(R"({"data":{"keys":["paired","unpaired"],"values":["3"]}})");
    EXPECT_EQ(Store().GetTag(), "NO_TAG");
    for (const auto& [key, value] :
         {std::pair{"kept", 1}, {"twice", 2}, {"paired", 3}, {"unpaired", -1}, {"empty", -1}}) {
        EXPECT_EQ(Store().GetInt(key, -1), value) << key;
    }
    // The key is present with an empty text, which is no number for GetInt but is still returned
    // by Get; the fallback is for absent keys.
    EXPECT_EQ(Store().Get("empty", "fallback"), "");
    EXPECT_EQ(log.Count("\"unpaired\" has no value"), 1);
    Store().Init(R"({"tag":"B","data":null})");
    Store().Init(R"({"tag":"C","data":{"keys":null}})");
    EXPECT_EQ(Store().GetTag(), "C");
    EXPECT_EQ(log.Count("\"data\" is missing"), 1);
    EXPECT_EQ(log.Count("\"keys\" is missing"), 1);
    Store().Set("level_end_counts", "2,x,3");
    EXPECT_THAT(RemoteValues::PinballLevelEndCounts(), ElementsAre(2, 1, 3));
}

TEST_F(RemoteValuesTest, PriceCurvesGrowInQuartersWithHalvesToEven) {
    // Each price is the one before times the multiplier of its group, plus an addition that grows
    // by the second argument: 5 x 1.5 + 2 = 9.5, 9.5 x 1.5 + 4 = 18.25, 18.25 x 2 + 6 = 42.5, 42.5
    // x 2 + 8 = 93. The start price is one of the first group's three.
    EXPECT_THAT(RemoteValues::GetCurrencyFrequency(5, 2, {"3-1.5", "2-2"}), ElementsAre(5, 9.5, 18.25, 42.5, 93));
    EXPECT_THAT(RemoteValues::GetCurrencyFrequency(10, 0, {"1-3", "2-1.1"}), ElementsAre(10, 11, 12));
    const auto prices = RemoteValues::GetCountCurrencyFrequency();
    ASSERT_EQ(prices.size(), 35);
    // 11.25 x 1.5 = 16.875 is 67.5 quarters, a tie that goes to the even 68 and so to 17. The next
    // step multiplies the rounded 17, so a change in rounding also shifts later prices.
    EXPECT_THAT(std::vector(prices.begin(), prices.begin() + 14),
                ElementsAre(5, 7.5, 11.25, 17, 25.5, 38.25, 57.5, 86.25, 129.5, 194.25, 291.5, 437.25, 656, 984));
    EXPECT_EQ(RemoteValues::GetIncomeCurrencyFrequency()[6], 68.5f);

    Store().Set("count_start_value", "8");
    Store().Set("upgrade_costs", "1-2");
    ConfigVars::Instance().Load();
    EXPECT_EQ(RemoteValues::GetCountCurrencyFrequency().front(), 8);
    // With the switch off, the stored start of 8 gives way to 5, while upgrade_costs still sets
    // the length to one price.
    ConfigVars::Instance().is_new_economy_remotes_on = false;
    EXPECT_THAT(RemoteValues::GetCountCurrencyFrequency(), ElementsAre(5));
}

TEST_F(RemoteValuesTest, BadListsGiveTheirDefaultsWithOneLineForEachKey) {
    const auto prices = RemoteValues::GetDirectionCurrencyFrequency();
    const auto multipliers = RemoteValues::GetUpgradeMultiplierValues();
    // A list is made of count-value groups joined by an asterisk. Beside texts without that form,
    // a list with no entries and lists that are too long are refused; 9000-1*9000-1 asks for 18000
    // entries in all.
    for (const char* text : {"", "x", "3", "1-x", "0-2", "2000000000-1", "9000-1*9000-1", "1,2,"}) {
        for (const char* key : {"upgrade_costs", "upgrade_multipliers"}) Store().Set(key, text);
        EXPECT_EQ(RemoteValues::GetDirectionCurrencyFrequency(), prices) << text;
        EXPECT_EQ(RemoteValues::GetUpgradeMultiplierValues(), multipliers) << text;
    }
    // The form of these is right, but they give no usable prices: 500-9 multiplies by 9 so often
    // that the price leaves the range of a float after some 40 steps. As a plain list, 0-5*2-7 is
    // just two sevens.
    for (const char* text : {"0-5*2-7", "500-9"}) {
        Store().Set("upgrade_costs", text);
        EXPECT_EQ(RemoteValues::GetDirectionCurrencyFrequency(), prices) << text;
    }
    EXPECT_THAT(RemoteValues::GetFrequency("0-5*2-7"), ElementsAre(7, 7));

    Store().Set("pro_level_fees", "1,2,");
    Store().Set("chest_freq", "0");
    // Written straight into the field, so no Load is needed. An unreadable piece becomes 1 in this
    // list, and index 3, one past its end, gets the last entry.
    ConfigVars::Instance().income_upgrade_effects = "0.5-x-1.5";
    EXPECT_EQ(RemoteValues::ChallengeLevelFeesArray.At(99), 1000);
    EXPECT_EQ(RemoteValues::GetChestFrequency.Positive(), 1);
    EXPECT_THAT(ConfigVars::Instance().IncomeEffects(), ElementsAre(0.5, 1, 1.5));
    EXPECT_EQ(ConfigVars::Instance().IncomeEffect(3), 1.5);
    for (const char* key :
         {"upgrade_costs", "upgrade_multipliers", "pro_level_fees", "chest_freq", "income_upgrade_effects"}) {
        EXPECT_EQ(log.Count(key), 1) << key;
    }
}

TEST_F(RemoteValuesTest, ABallCountListWithAPieceThatDoesNotReadIsTheBuiltInOne) {
    const std::vector<float> builtIn = ConfigVars().CountEffects();
    // Unlike in the income list, one bad piece discards the whole list. A dash separates the
    // pieces, so -1 is an empty piece and a 1, not a negative number.
    for (const char* text : {"", "-1", "5-x-7", R"({"x":)"}) {
        ConfigVars::Instance().count_upgrade_effects = text;
        EXPECT_EQ(ConfigVars::Instance().CountEffects(), builtIn) << text;
    }
    ConfigVars::Instance().count_upgrade_effects = "5-7";
    EXPECT_THAT(ConfigVars::Instance().CountEffects(), ElementsAre(5, 7));
}

TEST_F(RemoteValuesTest, NumbersBeyondWhatTheGameCanPlayWithGiveTheDefaultWithOneLine) {
    for (const auto& [text, power] : {std::pair{"0", 30.f}, {"-5", 30.f}, {"1e38", 30.f}, {"70", 70.f}}) {
        Store().Set("static_throwPower", text);
        EXPECT_EQ(RemoteValues::GetThrowPower(), power) << text;
    }
    // A level out of range falls to 0 and not to the nearest limit: 11 does not become 10.
    for (const auto& [stored, level] : {std::pair{-1, 0}, {11, 0}, {10, 10}}) {
        Prefs::SetInt("shop_ball_upgrade_classic", stored);
        EXPECT_EQ(ShopPrefManager::GetBallUpgradeLevel("classic"), level) << stored;
    }
    EXPECT_EQ(log.Count("static_throwPower"), 1);
    EXPECT_EQ(log.Count("shop_ball_upgrade_classic"), 1);
}

TEST_F(RemoteValuesTest, AValueThatDoesNotReadAsItsKindGivesTheDefaultWithOneLine) {
    for (const auto& [text, on] : {std::pair{"maybe", false}, {"2", false}, {"true", true}}) {
        Store().Set("onboarding_mode", text);
        EXPECT_EQ(RemoteValues::GetFeaturePopUpActive(), on) << text;
    }
    EXPECT_EQ(log.Count("onboarding_mode"), 1);
}

TEST_F(RemoteValuesTest, TheFunnelFallsBackMemberByMemberOrToTheBuiltInText) {
    RemoteValues::SetRemoteValuesHelper({.LevelFunnelJsonData = R"({"LevelFunnel":[4,5]})"});
    // This text reads, so the members it leaves out come from the defaults of LevelFunnelData, not
    // from the helper's text, whose list has two entries. That text steps in below, when the
    // stored JSON is cut short and fails as a whole.
    Store().Set("level_funnel_json_2", R"({"BossStartLevel":10001})");
    const LevelFunnelData funnel = RemoteValues::LevelFunnel();
    EXPECT_EQ(funnel.BossStartLevel, 10001);
    EXPECT_EQ(funnel.LevelFunnel.size(), 357);
    EXPECT_EQ(funnel.LoopLevelFunnel.front(), 428);
    Store().Set("level_funnel_json_2", R"({"LevelFunnel":[1,)");
    EXPECT_THAT(RemoteValues::LevelFunnel().LevelFunnel, ElementsAre(4, 5));
}

TEST_F(RemoteValuesTest, DerivedSettingsFollowTheirRules) {
    Store().Set("newShop_tiers", "a,,b");
    // The list is read from the store once and then handed out by reference, so the added entry
    // stays and the later "c" is not seen.
    RemoteValues::NewShopTiers().push_back("special");
    Store().Set("newShop_tiers", "c");
    EXPECT_THAT(RemoteValues::NewShopTiers(), ElementsAre("a", "", "b", "special"));

    Store().Set("directionUpgrade_enabled", "true");
    EXPECT_FALSE(RemoteValues::DirectionUpgradeIsEnabled());
    SaveKeywords::DirectionFirstSession.Set(5);
    EXPECT_TRUE(RemoteValues::DirectionUpgradeIsEnabled());
    Store().Set("direction_min_level", "4");
    EXPECT_FALSE(RemoteValues::DirectionUpgradeIsEnabled());
}

TEST_F(RemoteValuesTest, ResettingTheTasksFiresInOrder) {
    Container::Initialize();
    std::vector<std::string_view> names;
    EventBus::OnAnyFired().Subscribe(Owner::None(), [&](std::string_view name) { names.push_back(name); });
    Bus().Subscribe<GameEvents::OnTaskExtraDaysChanged>(Owner::None(),
                                                        [](const auto& event) { EXPECT_EQ(event.Extra, 0); });
    ConfigVars::Instance().ExtraDays = 3;
    // The listeners run inside this call, so names is complete when it returns. The extra days are
    // already 0 when the first event goes out.
    ConfigVars::Instance().ResetAllTasks();
    EXPECT_THAT(names, ElementsAre("OnTaskExtraDaysChanged", "OnTaskExtraHoursChanged", "OnResetDailyTasksTest",
                                   "OnResetWeeklyTasksTest"));
}

}  // namespace
}  // namespace vorrkal
