#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "level/data/ItemContracts.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// The settings text of a table: where its holes lie, and how many balls open its gate.
struct BilliardsRoadData {
    std::vector<Vec3> holeLocalPositions;
    int scoreLimit = 10;

    void Fields(auto& f) { f("holeLocalPositions", holeLocalPositions)("scoreLimit", scoreLimit); }
};

/// A walled table across the road with holes and a closed gate. The first ball turns the camera onto it and holds the
/// swarm: the throw watcher then gives one more aim, and loses the level when that shot too leaves the board above
/// zero. Each ball that reaches a hole drops into it for good and counts the board down; at zero the gate opens.
class BilliardsRoad : public Component, public ICustomData, public IResettableItem, public BilliardsHolder {
public:
    static constexpr const char* kGateOpen = "GateOpen";
    static constexpr const char* kIdle = "Idle";
    static constexpr int kDefaultScoreLimit = 10;
    /// Below a ball's speed of 4.5 a second, the drop takes longest.
    static constexpr float kDropDistance = 4.5f, kLongestDrop = 1, kDropDepth = 5, kDropScatter = 0.2f;

    int scoreLimit = kDefaultScoreLimit;
    std::vector<Ref<Transform>> holes;
    Ref<WorldText> scoreBoardText;
    Ref<Transform> cameraPoint;
    float cameraMoveDuration = 1;
    Ref<Animator> doorAnimator;
    Ref<Collider> doorCollider;
    Ref<ParticleSystem> completedVfx;
    Ref<GameObject> scoreBoard;
    Ref<Transform> revivePoint;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    bool CanRevive() const override { return isInside && !isDoorOpen; }
    Vec3 GetRevivePoint() const override { return revivePoint->Position(); }
    void ResetItem() override {}
    GameObject& GetGameObject() const override { return gameObject; }

    void OnRoadEntered();
    void OnBallHit(Ball& ball, Vec3 holePosition);

    bool IsInside() const { return isInside; }
    bool IsDoorOpen() const { return isDoorOpen; }
    int CurrentScore() const { return currentScore; }
    /// Seconds a ball at that speed takes to drop into a hole.
    static float DropSeconds(float speed) { return speed > 0 ? std::min(kDropDistance / speed, kLongestDrop) : 1; }

private:
    void UpdateScore();
    void OnScoreLimitReached();
    void DropIntoHole(Ball& ball, Vec3 holePosition);

    std::vector<Lease<Ball>> sunk;
    bool isInside = false;
    bool isDoorOpen = false;
    int currentScore = kDefaultScoreLimit;
};

/// The table's entry: the first rolling ball to cross it.
class BilliardsEnterTrigger : public Component {
public:
    Ref<BilliardsRoad> billiardsRoad;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// One hole of the table.
class BilliardsHoleTrigger : public Component {
public:
    Ref<BilliardsRoad> billiardsRoad;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vorrkal
