#pragma once

#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ChainWall;
class Finish;

/// One segment of the finish road.
class AdditionalFinishRoad : public Component {
public:
    std::vector<Template> chainSets;  ///< Each holds the segment's walls in another look. Only one is ever built.
    Ref<Collider> showCollider;       ///< Switched off by the first ball.

    /// The walls in road order, built on first use.
    const std::vector<Ref<ChainWall>>& chainList();

private:
    void OnStart() override;

    std::vector<Ref<ChainWall>> walls;
};

/// Sets up the run of chain walls behind the finish, and extends the road's path along it. Walls count from 1.
class EndlessFinishCreator : public Component {
public:
    static constexpr Vec3 kSegmentStep{0, -20, 80};

    Template additionalRoad;
    std::vector<Ref<AdditionalFinishRoad>> additionalRoadList;
    Ref<Finish> finish;
    Template spawnPointPrefab;

    static bool IsLevelEndBallActive();
    static bool IsChainBallAvailable(int chainIndex);

    /// Each moves `levelEnd` to its place and raises `endlessLoadedEvent`.
    void SetEndlessFinish(Transform& levelEnd);
    void SetReachableFinish(Transform& levelEnd);
    /// Lengthens the endless road for a large swarm.
    void SetRoad(int ballCount, Transform& levelEnd);
    /// Puts the flag on the wall that matches the stored highscore.
    void SetHighscoreFlag(GameObject& flag) const;

    const std::vector<Ref<ChainWall>>& ChainList() const { return chainList; }

private:
    void CollectWalls(AdditionalFinishRoad& segment);
    void SetWallValues(float multiplier);
    void PlaceAtRoadEnd(Transform& levelEnd) const;
    void FinishSetUp();
    /// Each extends the road's path: over the first segments, and over those that `SetRoad` has added.
    void SetFinishPath() const;
    void SetNewFinishPath(int newSegmentCount) const;

    std::vector<Ref<ChainWall>> chainList;
};

}  // namespace vorrkal
