#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "foundation/Engine.h"
#include "level/data/RewardData.h"

namespace vorrkal {

/// Grants rewards by id, and holds the boosters' pictures.
class RewardManager : public Component {
public:
    static constexpr const char* REWARD_KEY_SKIN = "skin";     ///< A skin's item id; in a list also "random".
    static constexpr const char* REWARD_KEY_NOADS = "no_ads";  ///< Minutes.
    // A whole number; in a list also a range such as 100-200, which leaves out its upper end.
    static constexpr const char* REWARD_KEY_MONEY = "money";
    static constexpr const char* REWARD_KEY_POWER_PUNCH = "power_punch";
    static constexpr const char* REWARD_KEY_DOUBLE_SHOT = "double_shot";
    static constexpr const char* REWARD_KEY_FINISH_BALL = "finish_ball";

    static RewardManager* Instance();

    Sprite PowerPunchSprite, DoubleShotSprite, FinishBallSprite;

    /// Any other id gives the finish ball's.
    const Sprite& GetBoosterSprite(std::string_view boosterID) const;
    static bool IsBoosterReward(std::string_view rewardID);

    /// Returns the list as granted: skins and no-ads time in their order, then one entry for the coins, rounded to
    /// fifties, and one for each booster. It is empty when there was nothing to give.
    static RewardList GiveRewards(const RemoteRewardsData* remoteRewards);
    /// An unknown id, or a value that does not read, grants nothing.
    static void GiveReward(const std::string& id, const std::string& value);
    static void GiveSkinReward(const std::string& itemID);
    static void GiveMoneyReward(const std::string& money);
    static void GiveNoAdsReward(const std::string& minute);
    static void GivePowerPunchReward(const std::string& count);
    static void GiveDoubleShotReward(const std::string& count);
    static void GiveFinishBallReward(const std::string& count);

    /// Adds the rewards to `chosen`: each skin as one that can be given, and the default for what cannot.
    static void ChooseRewards(const RemoteRewardsData& offered, RewardList& chosen);
    /// That skin if it is open and not owned, or else the first that is; never one that is in `chosen`.
    static std::optional<std::string> CanGiveSkinPrize(std::string_view skinID, const RewardList& chosen = {});
    static bool CanGiveNoAdsPrize(std::string_view minute);
    /// Ads are removed while the league's no-ads reward is active.
    static bool NoAdsIsAvailable();
    /// Draws from a range; 0 for a value that does not read.
    static int GetIntRewardValue(const RewardData& reward);

private:
    void OnCreate() override;
};

}  // namespace vorrkal
