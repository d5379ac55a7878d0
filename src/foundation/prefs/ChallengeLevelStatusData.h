/*
 * Holds one level's progress, with the values a new level starts from and the named fields a
 * visitor walks.
 */
#pragma once

#include "foundation/prefs/StoredLimits.h"

namespace vorrkal {

/// The stored record of one challenge or puzzle level.
struct ChallengeLevelStatusData {
    int Index = 0;
    bool Unlocked = false;
    bool Success = false;
    int BestInputCount = -1;
    int LivesLeft = limits::ChallengeLevelLives();
    bool Failed = false;
    bool RewardClaimed = false;

    void Fields(auto& f) {
        // A member left out of this chain is never handed to the visitor.
        f("Index", Index)("Unlocked", Unlocked)("Success", Success)("BestInputCount", BestInputCount);
        f("LivesLeft", LivesLeft)("Failed", Failed)("RewardClaimed", RewardClaimed);
    }
};

}  // namespace vorrkal
