#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorrkal {

/// RewardManager has the ids, and says what their values mean.
struct RewardData {
    std::string ID;
    std::string Value;

    bool operator==(const RewardData&) const = default;
    void Fields(auto& f) { f("ID", ID)("Value", Value); }
};

using RewardList = std::vector<RewardData>;

struct RemoteRewardsData {
    RewardList Rewards;
    /// Stands in for a skin or a time without ads that cannot be given. Without one, such an entry is dropped.
    std::optional<RewardData> DefaultReward;

    void Fields(auto& f) { f("Rewards", Rewards)("DefaultReward", DefaultReward); }
};

}  // namespace vorrkal
