/*
 * Builds the list of walls behind the finish in one of two ways, endless or reachable, and can
 * later append segments to the endless one. Both ways collect the walls, give them their values,
 * place the level end and the level-end balls, then extend the path and announce that the road is
 * ready. The methods share `additionalRoadList` and `chainList`, where wall n sits at index n - 1.
 * Values must follow collecting, because they go by a wall's place in that list.
 */
#include "roads/finish/EndlessFinishCreator.h"

#include "engine/physics/Collider.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/SaveKeywords.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/triggers/BallTrigger.h"
#include "roads/finish/ChainWall.h"
#include "roads/finish/Finish.h"
#include "services/remote/RemoteValues.h"
#include "session/GameMaths.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "session/road/RoadMeshCreator.h"

namespace vorrkal {
namespace {

// The first number serves only `SetRoad`'s estimate; the real walls are those found in the set
// that a segment builds.
constexpr int kWallsPerSegment = 5, kPathPiecesPerSegment = 2;
constexpr int kGrowAboveBallCount = 150;
/// Of the level end from a stage's last wall: along the wall's up axis, and level along its forward axis.
constexpr Vec3 kFinishPlacementDifference{0, -1.02f, 5.9f};

// Must not be 0, since `SetRoad` divides by it.
int ChainFactor() { return RemoteValues::GetChainFactor.Positive(); }

/// Puts the slopes of that many segments before the finish piece.
void ExtendPath(int segmentCount) {
    using enum RoadTurnType;
    const int slopeCount = kPathPiecesPerSegment * segmentCount;
    RoadMeshCreator& road = GameStatusHandler::Instance()->RoadMeshCreator();
    const RoadTurnType end = road.GetLastType();
    // The slope has to continue the turn of the finish piece: right, left or straight on.
    const RoadTurnType slope = end == FinishRight  ? RightStraightDownLong
                               : end == FinishLeft ? LeftStraightDownLong
                                                   : ForwardStraightDownLong;
    road.ExtendBeforeEnd(*road.roadConfigs->GetPathData(slope), slopeCount);
}

void PlaceBehind(const Transform& wall, Transform& levelEnd) {
    // The drop follows the wall's own tilt, but the way forward is levelled and then normalized,
    // so the distance stays 5.9 however steep the wall is.
    levelEnd.SetPosition(wall.Position() + wall.Up() * kFinishPlacementDifference.y +
                         Normalized(WithY(wall.Forward(), 0)) * kFinishPlacementDifference.z);
}

}  // namespace

const std::vector<Ref<ChainWall>>& AdditionalFinishRoad::chainList() {
    if (!walls.empty()) return walls;
    const auto& stored = PlayerPrefsController::REACHABLE_LEVEL_END_CHAIN_INDEX;
    // The stored look counts only while the reachable level end is active; otherwise index 0 is
    // asked for.
    const int index = ReachableLevelEnd::Instance().IsReachableLevelEndActive() ? stored.Get() : 0;
    const GameObject& set = NearestEntry(stored.key, chainSets, index).Instantiate(&transform);
    for (ChainWall* wall : set.GetComponentsInChildren<ChainWall>()) walls.emplace_back(wall);
    return walls;
}

void AdditionalFinishRoad::OnStart() {
    showCollider->TriggerEntered().Subscribe(this, [this](Collider& other) {
        if (RollingBallOf(other)) showCollider->gameObject.SetActive(false);
    });
}

bool EndlessFinishCreator::IsLevelEndBallActive() {
    return RemoteValues::GetLevelEndBallActive() &&
           LevelSystem::GetLevelIndex() >= RemoteValues::GetLevelEndBallMinLevel();
}

bool EndlessFinishCreator::IsChainBallAvailable(int chainIndex) {
    const int start = RemoteValues::GetLevelEndBallStart(), frequency = RemoteValues::GetLevelEndBallFreq();
    if (!IsLevelEndBallActive() || chainIndex < start || chainIndex > RemoteValues::GetLevelEndBallEndChain())
        return false;
    // With a start of 3, a frequency of 4 and an end of 12, walls 3, 7 and 11 get a ball. A
    // frequency of 0 means the start wall alone, and must be caught before the modulo. The
    // difference is taken in 64 bits, so it cannot overflow.
    return frequency == 0 ? chainIndex == start : (int64_t(chainIndex) - start) % frequency == 0;
}

void EndlessFinishCreator::SetEndlessFinish(Transform& levelEnd) {
    // Collecting appends and subscribes, so a second setup would list the same walls twice.
    for (const auto& segment : additionalRoadList) CollectWalls(*segment);
    SetWallValues(1);
    for (int n = 1; n <= int(chainList.size()); ++n) {
        if (IsChainBallAvailable(n)) chainList[n - 1]->OpenBallSpawnPoint(spawnPointPrefab);
    }
    PlaceAtRoadEnd(levelEnd);
    FinishSetUp();
}

void EndlessFinishCreator::SetReachableFinish(Transform& levelEnd) {
    const ReachableLevelEndData& stage = ReachableLevelEnd::Instance().CurrentLevelEndData();
    for (const auto& segment : additionalRoadList) CollectWalls(*segment);
    // Also hands the walls their finish, which `OpenReachableLevelEndBall` needs in the loop
    // below.
    SetWallValues(stage.count_multiplier);
    // The place that holds if no wall's number equals `chain_count`; otherwise `PlaceBehind` moves
    // it.
    PlaceAtRoadEnd(levelEnd);
    for (int n = 1; n <= int(chainList.size()); ++n) {
        const ChainWall& wall = *chainList[n - 1];
        // A wall's position in `ball_placements` picks its reward: with placements 4 and 9, wall 9
        // has position 1 and asks for the second reward.
        if (const int placement = GameMaths::FindIndex(stage.ball_placements, n); placement >= 0)
            wall.OpenReachableLevelEndBall(NearestEntry("ball_multiply_reward", stage.ball_multiply_reward, placement));
        if (n == stage.chain_count) PlaceBehind(wall.transform, levelEnd);
    }
    FinishSetUp();
}

void EndlessFinishCreator::FinishSetUp() {
    // The path first: balls are measured along it when OnEndlessLoaded has them placed, the level-end balls too.
    SetFinishPath();
    Bus().Fire<GameEvents::OnEndlessLoaded>();
}

void EndlessFinishCreator::SetRoad(int ballCount, Transform& levelEnd) {
    if (ballCount <= kGrowAboveBallCount || ReachableLevelEnd::Instance().IsReachableLevelEndActive()) return;
    const int wanted = ballCount / kWallsPerSegment / ChainFactor() + 3;
    int added = 0;
    for (; added < wanted - int(additionalRoadList.size()); ++added) {
        GameObject& segment = additionalRoad.Instantiate(&transform);
        // Placed by the list's size before it is added: the fifth segment lies four steps on, 80
        // down and 320 ahead.
        segment.transform.SetLocalPosition(kSegmentStep * float(additionalRoadList.size()));
        CollectWalls(*additionalRoadList.emplace_back(segment.Get<AdditionalFinishRoad>()));
    }
    // The multiplier is that of `SetEndlessFinish`, so the older walls get the same values again.
    // A reachable finish has already returned above.
    SetWallValues(1);
    PlaceAtRoadEnd(levelEnd);
    // Only the new segments, since the path already covers the earlier ones.
    SetNewFinishPath(added);
}

// One segment goes without slopes of its own: four segments add 3 * 2 = 6.
void EndlessFinishCreator::SetFinishPath() const { ExtendPath(int(additionalRoadList.size()) - 1); }

void EndlessFinishCreator::SetNewFinishPath(int newSegmentCount) const { ExtendPath(newSegmentCount); }

void EndlessFinishCreator::CollectWalls(AdditionalFinishRoad& segment) {
    for (const auto& wall : segment.chainList()) finish->SubscribeChain(*chainList.emplace_back(wall));
}

void EndlessFinishCreator::SetWallValues(float multiplier) {
    const auto factor = float(ChainFactor());
    // At a multiplier of 1.5 and a factor of 3, wall 1 gets 4.5, cut to 4, and wall 4 gets 18.
    for (size_t n = 1; n <= chainList.size(); ++n)
        chainList[n - 1]->SetChainValues(*finish, TruncateToInt(multiplier * (factor * float(n))));
}

void EndlessFinishCreator::PlaceAtRoadEnd(Transform& levelEnd) const {
    levelEnd.SetLocalPosition(kSegmentStep * float(additionalRoadList.size()) + kForward * 2.f);
}

void EndlessFinishCreator::SetHighscoreFlag(GameObject& flag) const {
    // By the walls' own values, since a stage multiplies them.
    const int highscore = SaveKeywords::Highscore.Get();
    const auto reached =
        size_t(std::ranges::count_if(chainList, [&](const auto& wall) { return wall->maxCount <= highscore; }));
    // The count is also the number of the last wall reached, as the values rise along the road.
    // With walls at 2, 4, 6 and 8, a highscore of 7 marks wall 3. The flag is left alone when no
    // wall has been reached, or when all have.
    if (highscore >= 1 && reached >= 1 && reached < chainList.size()) chainList[reached - 1]->SetHighscoreFlag(&flag);
}

}  // namespace vorrkal
