/*
 * Checks how RewardManager turns a list of offered rewards into the list it really grants, and
 * that the granted ones reach the balance, the boosters, the skins and the time without ads. Each
 * test starts the game at a level that decides which skins are open, then passes lists through
 * Give and compares the result. What is granted stays granted within a test, so the order of the
 * calls matters.
 */
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "meta/rewards/RewardManager.h"
#include "session/hub/Currency.h"
#include "ui/ScreenTest.h"

namespace vorrkal {
namespace {

using namespace testing;

class RewardsTest : public ScreenTest {
protected:
    // Returns what was granted, not what was offered. Without a fallback, a reward that cannot be
    // given simply drops out.
    static RewardList Give(RewardList rewards, std::optional<RewardData> fallback = {}) {
        const RemoteRewardsData data{std::move(rewards), std::move(fallback)};
        return RewardManager::GiveRewards(&data);
    }
};

TEST_F(RewardsTest, CoinsAreRoundedToFiftiesOneByOneAndBoostersAreAddedUp) {
    StartAt(1, 0);
    // 125 lies halfway and goes down to 100, and 20 rounds to nothing and is left out. 30 and 30
    // give 100 because each becomes 50 before they are added. Any amount from 40 to 60 rounds to
    // 50, so that range has one outcome. Boosters are summed, 2 + 1 = 3, and follow the other
    // rewards.
    const std::pair<RewardList, RewardList> cases[] = {
        {{{"money", "125"}}, {{"money", "100"}}},
        {{{"money", "130"}}, {{"money", "150"}}},
        {{{"money", "20"}, {"money", "-70"}, {"money", "lots"}}, {}},
        {{{"money", "30"}, {"money", "30"}}, {{"money", "100"}}},
        {{{"finish_ball", "1-2"}, {"power_punch", "2"}, {"money", "40-60"}, {"odd", "1"}, {"power_punch", "1"}},
         {{"odd", "1"}, {"money", "50"}, {"power_punch", "3"}, {"finish_ball", "1"}}},
    };
    for (const auto& [offered, granted] : cases) EXPECT_EQ(Give(offered), granted) << ToJsonText(offered);
    // The cases share one balance: 100 + 150 + 0 + 100 + 50.
    EXPECT_EQ(Currency::Instance().CurrentCurrency(), 400);
    EXPECT_EQ(PlayerPrefsController::GetPowerPunchBoosterCount(), 3);
    EXPECT_EQ(game->EventCount("OnFinishBallBoosterAdded"), 1);
    EXPECT_THAT(RewardManager::GiveRewards(nullptr), IsEmpty());
}

TEST_F(RewardsTest, EachRandomSkinIsAnotherOneUntilTheDefaultStandsIn) {
    StartAt(8, 0);
    const RewardData random{"skin", "random"};
    // Asking does not use the skin up, since it is still granted below.
    EXPECT_EQ(RewardManager::CanGiveSkinPrize("marble"), "marble");
    // Two skins are open at level 8, so the third random one falls to the default.
    EXPECT_EQ(Give({random, random, random}, RewardData{"money", "50"}),
              (RewardList{{"skin", "fruit"}, {"skin", "marble"}, {"money", "50"}}));
    EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased("marble"));
    EXPECT_THAT(Give({random}), IsEmpty());
    // A default that is itself a random skin must end in nothing, not in another search.
    EXPECT_THAT(Give({random}, random), IsEmpty());
}

TEST_F(RewardsTest, TimeWithoutAdsIsGivenOnlyWhileAdsAreOn) {
    StartAt(1, 0, {{"new_leaderboard_noAds_reward_active", "true"}});
    const RewardData noAds{"no_ads", "30"}, fallback{"money", "50"};
    EXPECT_THAT(Give({{"no_ads", "long"}}, fallback), ElementsAre(fallback));
    EXPECT_THAT(Give({noAds}, fallback), ElementsAre(noAds));
    EXPECT_TRUE(RewardManager::NoAdsIsAvailable());
    // The first 30 minutes are still running, so a second grant turns into the fallback.
    EXPECT_THAT(Give({noAds}, fallback), ElementsAre(fallback));
    // Given directly there is no fallback, and the 500 minutes must not replace or extend the
    // running 30.
    RewardManager::GiveReward("no_ads", "500");
    EXPECT_NEAR((PlayerPrefsController::GetNoAdsRewardEndTime() - DateTime::UtcNow()).TotalMinutes(), 30, 0.1);
}

}  // namespace
}  // namespace vorrkal
