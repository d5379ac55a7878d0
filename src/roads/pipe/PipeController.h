#pragma once

#include <map>

#include "engine/text/WorldText.h"
#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"
#include "session/hub/BallHolder.h"

namespace vorrkal {

class PipeController;

/// One segment of a pipe: the carriers' route through it, and where the next segment attaches.
class PipePiece : public Component {
public:
    Ref<Transform> endPoint;
    std::vector<Ref<Transform>> pathPoints;

    Transform& EndPoint() const { return *endPoint; }
};

/// A trigger inside the pipe that adds its share of decorative balls when the first carried ball passes it.
class PipeBallSpawner : public Component {
public:
    Ref<PipeController> pipeController;

private:
    void OnTriggerEnter(Collider& other) override;
    bool triggered = false;
};

/// The settings text of a pipe; the placed pieces are named by their uid, in order.
struct PipeData {
    std::vector<int64_t> PipePieceUIDs;
    float PipeTime = 30;
    float PipeMultiplier = 5;
    Quat PipeExitRotation;
    Vec3 PipeExitLocalScale{1};
    Quat ThrowDirection;
    int BallSpawnerCount = 2;

    void Fields(auto& f) {
        f("PipePieceUIDs", PipePieceUIDs)("PipeTime", PipeTime)("PipeMultiplier", PipeMultiplier);
        f("PipeExitRotation", PipeExitRotation)("PipeExitLocalScale", PipeExitLocalScale);
        f("ThrowDirection", ThrowDirection)("BallSpawnerCount", BallSpawnerCount);
    }
};

/// A transparent pipe over the road. The balls that roll into its mouth during a short window are carried through it
/// in clusters, and at its end it lets out `PipeMultiplier` times as many. It holds the swarm meanwhile. Works once.
class PipeController : public Component, public ICustomData, public IItemReferrer, public IBallHolder {
public:
    static constexpr float kIntakeSeconds = 0.3f;
    static constexpr float kCarrierRadius = 0.7f;

    float pathTime = 30;
    float multiplier = 5;
    int ballSpawnerCount = 2;
    int ballParentMaxCapacity = 6;  ///< Balls in a carrier before the next one is filled.
    Ref<Collider> enterCollider;
    Ref<PipePiece> exitPiece;
    Template spawnerTemplate;
    /// The entry segment (the pipe's own) first; the placed pieces and the exit segment follow once assembled.
    std::vector<Ref<PipePiece>> pipePieces;
    std::vector<Ref<Transform>> ballParents;  ///< The carriers.
    Ref<Transform> throwDirection;            ///< Balls leave along its forward.
    Ref<GameObject> vacuumObject;
    Ref<WorldText> multiplierText;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                  const std::vector<Ref<LevelEditorPreset>>& presets) override;
    /// Puts the placed pieces with these uids after the entry segment, and the exit segment after them.
    void FindPieces(const std::vector<Lease<LevelEditorItem>>& items);
    void SpawnPipeBalls(PipeBallSpawner& spawner);

    HolderKind Kind() const override { return HolderKind::Pipe; }
    bool CarriesBalls() const override { return true; }
    bool PromisesBalls() const override { return true; }
    AfterRest OnRestAfterPop() override { return AfterRest::CarryOn; }
    bool RestEndsLevel() const override { return false; }
    bool ReleaseThrows() const override { return false; }

    int EnteredBallCount() const { return int(enteredBalls.size()); }
    int SpawnedPipeBallCount() const { return int(spawnedPipeBalls.size()); }
    int CarrierCount(int index) const;
    const std::vector<Vec3>& PathPoints() const { return pathPoints; }
    /// The balls released for those taken in, before the power punch.
    int ReleaseCount() const { return int(multiplier * float(enteredBalls.size())); }

private:
    PipeData CurrentData() const;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    /// The carriers behind the first turn along their way.
    void OnUpdate() override;
    void PlaceSpawners();
    void StartCarrying();
    void CloseIntake();
    void TakeIn(Ball& ball);
    Vec3 NextCarrierPoint();
    void MoveToCarrier(Ball& ball, Vec3 localPoint, float seconds);
    void Release();
    void OnReleased(const std::vector<Ref<Ball>>& balls);
    void RestoreView(float delay);

    PipeData pipeData;
    std::vector<Vec3> pathPoints;
    std::vector<Vec3> lastCarrierPositions;
    std::vector<Lease<Ball>> enteredBalls, spawnedPipeBalls;
    std::map<int, int> capacity;
    int currentBallParentIndex = 0;
    bool started = false;
    bool takeBall = true;
    bool released = false;
};

}  // namespace vorrkal
