#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"

namespace vorrkal {

class LevelCounters;
class LevelOutcome;

/// Pays for the balls claimed at the finish and the coins picked up on the road. The claim timer ends the level half
/// a second after the last claim.
class ClaimPayment {
public:
    /// The claim timer belongs to `owner`.
    ClaimPayment(const Component& owner, LevelOutcome& outcome, LevelCounters& counters)
        : owner(owner), outcome(outcome), counters(counters) {}

    /// Pays for one ball, unless the level has ended.
    void BallClaimed(Vec3 position);
    void CoinCollected(Transform& coin, float income);
    void StopClaimTimer() { holeCheckTween.Kill(); }

private:
    const Component& owner;
    LevelOutcome& outcome;
    LevelCounters& counters;
    Tween holeCheckTween;  ///< The claim timer.
};

}  // namespace vorrkal
