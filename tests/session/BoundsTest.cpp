/*
 * Feeds numbers far outside their range into settings that govern money and skin strength, and
 * checks that each gives its default and leaves one log line. The money settings form a table in
 * which a row stores a text, reads it through its own function and names the expected default.
 * Currency is tested directly with infinite and undefined amounts, and upgraded skins by playing a
 * level with the bad setting in force.
 */
#include <functional>

#include "content/skins/Skins.h"
#include "foundation/events/ServiceLocator.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "meta/rewards/RewardManager.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/LevelFunnelData.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/GameTest.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

/// A money setting with a value outside its range, what it is read as, and the default that it must give.
struct MoneyCase {
    std::string key, value;
    // A function and not a value, because the reading has to wait until the test has stored the
    // text.
    std::function<double()> read;
    double fallback;
};

// GoogleTest finds this by its name and uses it to show a row in its output; the function inside
// the row could not be printed.
void PrintTo(const MoneyCase& row, std::ostream* out) { *out << row.key << "=" << row.value; }

double SkinUpgradeCost() {
    ShopPrefManager::SetBallUpgradeLevel("classic", 1);
    return SkinContainer::GetUpgradeCost(*SkinContainer::Instance().GetSkin("classic"));
}
double IncomeEffect() {
    // The test stores the text in RemoteConfig only, and Load carries it into the field that
    // IncomeEffect reads.
    ConfigVars::Instance().Load();
    return ConfigVars::Instance().IncomeEffect(0);
}
// The pointer to a member lets one function read either field of the first boss, which the rows
// always supply.
double Boss(int BossLevelData::*field) { return RemoteValues::LevelFunnel().BossLevelDatas.front().*field; }
double Puzzle(std::vector<int> PuzzleLevelsRemoteData::*list) { return (PuzzleLevelsRemoteData::Read().*list)[0]; }
double MoneyReward() {
    // The largest int is refused outright and not cut down to a limit, so the balance stays at the
    // 0 it starts with.
    RewardManager::GiveReward(RewardManager::REWARD_KEY_MONEY, "2147483647");
    return Currency::Instance().CurrentCurrency();
}

const std::string kBossReward = R"({"BossLevelDatas":[{"LevelID":316,"Reward":%,"TimeInSeconds":60}]})";
const std::string kBossTime = R"({"BossLevelDatas":[{"LevelID":316,"Reward":50,"TimeInSeconds":%}]})";
// Replaces the first percent sign; a text without one would make replace throw. The two templates
// stand above the table because objects in one file are initialized in order and the rows are
// built from them.
std::string Filled(std::string text, std::string_view value) { return text.replace(text.find('%'), 1, value); }

// Most rows test a bad number by itself, but some test its place or its effect. In
// "300,-2147483647" the first prize is good and the second falls back to 600. In "1-1*20-3" each
// number is modest, yet 6 tripled twenty times is about 21 billion, so the whole curve is refused
// and the second price is the default 9, not 18. The last row is no setting: its key is only the
// name that the log line carries.
const MoneyCase kMoneyCases[] = {
    {"pro_level_fees", "-1,300", [] { return RemoteValues::ChallengeLevelFeesArray.At(0); }, 150},
    {"pro_level_fees", "-2147483648", [] { return RemoteValues::ChallengeLevelFeesArray.At(0); }, 150},
    {"pro_level_prizes", "2147483647", [] { return RemoteValues::ChallengeLevelPrizesArray.At(0); }, 300},
    {"pro_level_prizes", "300,-2147483647", [] { return RemoteValues::ChallengeLevelPrizesArray.At(1); }, 600},
    {"puzzle_levels_data", R"({"PuzzleLevelsFees":[-1]})",
     [] { return Puzzle(&PuzzleLevelsRemoteData::PuzzleLevelsFees); }, 100},
    {"puzzle_levels_data", R"({"PuzzleLevelsPrizes":[2147483647]})",
     [] { return Puzzle(&PuzzleLevelsRemoteData::PuzzleLevelsPrizes); }, 250},
    {"level_funnel_json_2", Filled(kBossReward, "-2147483648"), [] { return Boss(&BossLevelData::Reward); }, 50},
    {"level_funnel_json_2", Filled(kBossTime, "0"), [] { return Boss(&BossLevelData::TimeInSeconds); }, 60},
    {"level_funnel_json_2", Filled(kBossTime, "-5"), [] { return Boss(&BossLevelData::TimeInSeconds); }, 60},
    {"pinball_reward_list", "-2147483648,20", [] { return *ParseInt(RemoteValues::PinBallRewardIDList()[0]); }, 10},
    {"newShop_income_base_value", "-1", [] { return RemoteValues::NewShopIncomeBaseValue(); }, 0.05f},
    {"newShop_income_base_value", "3e38", [] { return RemoteValues::NewShopIncomeBaseValue(); }, 0.05f},
    {"newShop_upgrade_cost_multiplier", "-2147483648", SkinUpgradeCost, 600},
    {"newShop_upgrade_start_cost", "-2147483648", SkinUpgradeCost, 600},
    {"income_upgrade_effects", "2147483647-0.2", IncomeEffect, 0.1f},
    {"income_upgrade_effects", "1e38-0.2", IncomeEffect, 0.1f},
    {"upgrade_costs", "1-1*1-1e30", [] { return RemoteValues::GetDirectionCurrencyFrequency()[1]; }, 9},
    {"upgrade_costs", "1-1*20-3", [] { return RemoteValues::GetDirectionCurrencyFrequency()[1]; }, 9},
    {"upgrade_multipliers", "1-1*1-2147483647", [] { return RemoteValues::GetUpgradeMultiplierValues()[1]; }, 3},
    {"start_direction_upgrade_currency", "-1", [] { return RemoteValues::GetDirectionCurrencyFrequency()[0]; }, 6},
    {"offer_discount", "-2147483648", [] { return RemoteValues::SpecialOfferDiscount(); }, 45},
    {"collectable_value", "1e38", [] { return RemoteValues::GetCollectableIncome(); }, 0.5f},
    {"android_extra_currency_request_value", "-1", [] { return RemoteValues::GetExtraCurrency(); }, 5},
    {"MONEY reward", "", MoneyReward, 0},
};

/// Each money setting outside its range is read as its default, with one line however often it is read.
class MoneyBoundsTest : public support::AppTest, public testing::WithParamInterface<MoneyCase> {
protected:
    MoneyBoundsTest() {
        Container::Initialize();
        InstallSkins();
        // The puzzle rows expect 100 and 250 from this built-in text.
        RemoteValues::SetRemoteValuesHelper(
            {.PuzzleLevelsData = R"({"PuzzleLevelsFees":[100],"PuzzleLevelsPrizes":[250]})"});
    }
};

TEST_P(MoneyBoundsTest, AValueOutsideItsRangeGivesItsDefaultWithOneLine) {
    const MoneyCase& row = GetParam();
    RemoteConfig::GetInstance().Set(row.key, row.value);
    for (int read = 0; read < 2; ++read) EXPECT_FLOAT_EQ(float(row.read()), float(row.fallback)) << read;
    // The quote is left open on purpose of matching names that go on after the key. Two reads have
    // happened by now, so a line for each read would count 2.
    EXPECT_EQ(log.Count("\"" + row.key), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoneyBoundsTest, testing::ValuesIn(kMoneyCases));

using CurrencyTest = support::AppTest;

TEST_F(CurrencyTest, AChangeToANonFiniteBalanceIsRefusedAndTheBalanceIsStillSaved) {
    Container::Initialize();
    Currency& currency = Currency::Instance();
    currency.SetCurrency(100);
    currency.AddCurrency(std::numeric_limits<float>::infinity());
    currency.AddCurrency(3e38f);
    // Both amounts are finite, but 6e38 exceeds the largest float, about 3.4e38, so the sum has to
    // be checked and not just the amount. The 100 from before is lost in the precision of 3e38.
    currency.AddCurrency(3e38f);  // The sum is beyond a float.
    currency.SetCurrency(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(currency.CurrentCurrency(), 3e38f);
    currency.SetCurrency(100);
    currency.AddCurrency(-std::numeric_limits<float>::infinity());
    // The balance is still usable after a refusal, and 105 is what reaches the disk.
    currency.AddCurrency(5);
    EXPECT_FLOAT_EQ(currency.CurrentCurrency(), 105);
    Prefs::Save();
    Restart();
    EXPECT_FLOAT_EQ(SaveKeywords::Currency.Get(), 105);
    // Four changes were refused, with one line between them.
    EXPECT_EQ(log.Count("\"currency\""), 1);
}

using SkinRemote = std::vector<std::pair<std::string, std::string>>;

/// A skin that has been upgraded ten times, with rubbish in what a skill level adds to the throw or in its skills.
class SkinStatBoundsTest : public support::GameTest, public testing::WithParamInterface<SkinRemote> {};

TEST_P(SkinStatBoundsTest, AnUpgradedSkinStillWinsALevel) {
    Prefs::SetInt("_first_login", 1);
    // Stored before the game starts, so that the bad setting acts on a skin at level ten.
    ShopPrefManager::SetBallUpgradeLevel("classic", 10);
    StartGame(GetParam());
    Play("play 1");
    for (const auto& [key, value] : GetParam()) EXPECT_EQ(log.Count("\"" + key), 1) << key;
}

// Only the base value is open; the increase of 1 is sound, so a single log line is expected.
const std::string kClassicSpeed =
    R"({"Datas":[{"ItemId":"classic","Skills":[{"SkillId":"speed","BaseValue":%,"IncreaseValue":1}]}]})";

// The first three values go through the setting shared by skins: negative, the largest int, and a
// float close to its limit. The last one puts the bad number into the data of the classic skin
// itself.
INSTANTIATE_TEST_SUITE_P(Values, SkinStatBoundsTest,
                         testing::Values(SkinRemote{{"newShop_speed_base_value", "-1"}},
                                         SkinRemote{{"newShop_speed_base_value", "2147483647"}},
                                         SkinRemote{{"newShop_speed_base_value", "3e38"}},
                                         SkinRemote{
                                             {"newShop_ball_skin_data_list", Filled(kClassicSpeed, "2147483647")}}));

}  // namespace
}  // namespace vorrkal
