#pragma once

#include <deque>

#include "engine/particles/ParticleSystem.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/Ball.h"

namespace vorrkal {

class FoosballRoad;

/// How a bar's figures move: seconds of a swing or slide and of the pause before it, the two swing angles (degrees
/// taken from the rest) and the two slide offsets along the bar.
struct FoosballMotion {
    float MotionTotalDuration = 1.6f;
    float MotionWaitDuration = 0.4f;
    float MotionFirstStep = 50;
    float MotionSecondStep = 0;
    float MoveFirstStep = 1.5f;
    float MoveSecondStep = 0;

    void Fields(auto& f) {
        f("MotionTotalDuration", MotionTotalDuration)("MotionWaitDuration", MotionWaitDuration);
        f("MotionFirstStep", MotionFirstStep)("MotionSecondStep", MotionSecondStep);
        f("MoveFirstStep", MoveFirstStep)("MoveSecondStep", MoveSecondStep);
    }
};

/// The bar's settings text: its motion, and where its figures stand.
struct FoosballBarData {
    FoosballMotion motion;
    std::vector<Vec3> TeammatesLocalPositions;

    void Fields(auto& f) {
        motion.Fields(f);
        f("TeammatesLocalPositions", TeammatesLocalPositions);
    }
};

/// The room's settings text; the bar's own text is nested in it.
struct FoosballRoadData {
    int SpawnBallCount = 20;
    std::string FoosballBarData;

    void Fields(auto& f) { f("SpawnBallCount", SpawnBallCount)("FoosballBarData", FoosballBarData); }
};

/// One figure on the bar: a part that slides along the bar and one that swings, and the sensor that the bar switches.
class FoosballTeammate : public Component {
public:
    Ref<Transform> MoveTransform;
    Ref<Transform> RotateTransform;
    Ref<Collider> GoalCollider;
};

class FoosballBar;

/// A figure's touch sensor: any ball, thrown or not.
class FoosballTeammateTrigger : public Component {
public:
    Ref<FoosballBar> foosballBar;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A bar of teammates that swing and slide without pause. A ball that touches one is taken over and carried in slow
/// motion along a curve to the farthest of the target points; the throw watcher waits meanwhile.
class FoosballBar : public Component {
public:
    /// The rest of a figure's swinging part, in local Euler degrees.
    static constexpr Vec3 kDefaultEuler{75, 180, 0};
    static constexpr float kCarrySeconds = 0.3f, kCarryTimeScale = 0.3f;

    std::vector<Ref<FoosballTeammate>> teammates;
    std::vector<Ref<Transform>> targetPoints;
    Ref<ParticleSystem> fireEffect;
    float extraGoalDirectionAmount = 3;
    FoosballMotion motion;

    std::string GetData();
    void SetData(const std::string& data);
    void StartMotion();
    void StopMotion();
    void SetDefaults();
    void SetCollidersEnabled(bool enabled);
    void OnBallTouched(GameObject& touched);
    /// Hands the throw back to the watcher, if a touch took it.
    void ResumeThrowWatch();

private:
    void OnCreate() override;
    void OnDisable() override;
    Vec3 BasePosition(size_t index) const;
    Transform& FarthestTarget(Vec3 from) const;
    void Carry(Ball& ball);
    void EndCarry();
    void AddSwing(FoosballTeammate& teammate);
    void AddSlide(FoosballTeammate& teammate, Vec3 base);

    std::vector<Sequence> motionSeqs;
    Run colliderRun;
    Tween carry;
    std::optional<FoosballBarData> lastData;
    /// Of the figures' sliding parts, as the template made them.
    std::vector<Vec3> defaultLocalPositions;
    bool hasStoppedWatch = false;
};

/// Slides along the goal line to where the aim line, and then the ball's course, meets it.
class FoosballGoalkeeper : public Component {
public:
    Ref<Transform> goalLine;  ///< A point on the line; its forward is the line's direction.
    Ref<Transform> goalkeeperStartPoint;
    float speed = 8;
    float radius = 0.3f;  ///< Between two queued points.
    int maxKeeperPathCount = 5;
    static constexpr float kReach = 5;  ///< Either side of home along the line.

    void Initialize(FoosballRoad& owner);
    void StartAction(Ball& ball);
    void StopAction();

    bool IsActive() const { return isActive; }
    const std::deque<Vec3>& KeeperPath() const { return keeperPath; }
    Vec3 HomeLocalPosition() const { return initPosition; }

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    /// The line the keeper watches: the aim before the throw, the ball's course after it. False: none this frame.
    bool LineToTest(Vec3& point, Vec3& direction) const;
    void Queue(Vec3 point);

    Ref<FoosballRoad> road;
    Lease<Ball> playerBall;
    Lifetime throwListener;
    std::deque<Vec3> keeperPath;
    Vec3 targetIntersectionPoint;
    Vec3 initPosition;
    bool isActive = false;
    bool ballThrowed = false;
};

/// An enclosed pitch across the road. Its first ball is parked on the kick-off point and the rest of the swarm is
/// dropped; the player shoots that ball past the keeper. A goal releases `spawnBallCount` balls beyond the goal.
class FoosballRoad : public Component, public ICustomData, public IResettableItem, public FoosballHolder {
public:
    static constexpr float kKickOffSeconds = 1.1f;

    int spawnBallCount = 20;
    Ref<FoosballGoalkeeper> goalkeeper;
    Ref<Collider> ballEnterCollider;
    Ref<Transform> playerBallPoint;
    Ref<Transform> cameraPoint;
    Ref<Collider> goalCollider;
    Ref<Transform> ballSpawnPoint;
    std::vector<Ref<ParticleSystem>> confettis;
    Ref<FoosballBar> foosballBar;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    bool CanRevive() const override { return isActive; }
    Vec3 GetRevivePoint() const override { return playerBallPoint->Position(); }
    void ResetItem() override;
    GameObject& GetGameObject() const override { return gameObject; }

private:
    void OnCreate() override;
    void OnBallEnter(Collider& other);
    void OnGoal(Collider& other);
    void KickOff(Ball& ball);

    std::string roadData;
    bool isActive = false;
};

}  // namespace vorrkal
