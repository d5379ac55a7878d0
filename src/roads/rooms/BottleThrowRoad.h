#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "foundation/util/AnimationEventListener.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/BallBatch.h"

namespace vorrkal {

/// A road piece that sucks the swarm into a big bottle, caps it and rolls it down a staircase of numbered steps. On one
/// step, drawn when the piece is made, the bottle breaks and lets out that step's number of balls, which are drawn to
/// the exit and run on along the road. The player has no control from the first ball in until just after the first
/// one out. Works once.
class BottleThrowRoad : public Component, public SwallowingRoomHolder {
public:
    static constexpr float kStartSpeed = 7.5f, kTopSpeed = 15, kTopSpeedSeconds = 4;
    static constexpr float kCloseDelay = 1, kInputBackDelay = 0.5f;
    static constexpr float kHopHeight = 1.8f;  ///< Of the bottle's middle over a step.
    /// Balls let out on each step, from the first.
    static constexpr std::array<int, 8> kBallCounts{20, 30, 40, 50, 60, 70, 80, 90};

    enum class Phase { Idle, Swallowing, Closed, Rolling, Broken, Done };

    Ref<Collider> enterCollider, exitCollider, bottleEnterCollider, bottleCollider;
    float vacuumPower = 60;
    Ref<Transform> cameraPoint, cameraPoint2;
    std::vector<Ref<GameObject>> steps;  ///< Down the staircase, the one the bottle stands on first.
    Ref<Transform> bottle;               ///< Rolls along its own right.
    Ref<Transform> bottleEnter;          ///< The mouth.
    Ref<GameObject> bottleBalls;         ///< Shown inside the standing bottle while it jumps.
    std::vector<Ref<Collider>> dropTriggers;
    Ref<Transform> bottleModel;
    Ref<ParticleSystem> bottleBreakParticle;
    Ref<Animator> roadAnimator;  ///< Its states "kapak", the cap going on, and "Jump", the bottle tipping over.
    Ref<AnimationEventListener> roadAnimationEventListener;
    Ref<GameObject> animationObjects;   ///< The standing bottle and its cap, until the rolling one takes over.
    std::vector<Ref<WorldText>> texts;  ///< One label for each step.
    std::vector<Ref<ParticleSystem>> confettis;
    Ref<Transform> ballSpawnHelper;
    Ref<Animator> bottleAnimator;  ///< Its state "BottleJumpAnimation" squashes the bottle at each hop.

    HolderKind Kind() const override { return HolderKind::BottleThrow; }
    void Dress(Ball& ball) override { ball.OnTriggerFree(); }
    Joining Join(Ball&) override { return Joining::Listed; }
    bool CarriesBalls() const override { return true; }

    Phase CurrentPhase() const { return phase; }
    int BrokeStepIndex() const { return brokeStepIndex; }
    int StepIndex() const { return stepIndex; }
    int EnteredBallCount() const { return int(enteredBalls.size()); }
    /// The balls let out so far.
    int SpawnedBallCount() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnEntered(Ball& ball);
    void OnMouth(Ball& ball);
    void OnExit(Ball& ball);
    void OnDrop(Collider& other);
    void OnCapOn();
    void Close();
    void StartRolling();
    void Hop();
    void Break();
    void ReleaseHalf(Vec3 localPoint, int count);
    void PullTowards(Vec3 target, float acceleration, float topSpeed, Ball& ball, ForceMode mode) const;
    /// Once every ball let out has passed the exit, the road has them back.
    void ReleaseWhenOut();
    void GiveBackTheSwarm();

    std::vector<Lease<Ball>> enteredBalls;
    std::vector<std::shared_ptr<const BallBatch::Balls>> spawnedBalls;
    std::vector<Lease<Ball>> outBalls;  ///< Let out and past the exit.
    Phase phase = Phase::Idle;
    bool isActive = false;  ///< From the first ball in to the first one out.
    bool isHolding = false;
    bool canVacuumBalls = false;
    int stepIndex = 0;
    int brokeStepIndex = 2;
    float yPos = 0;
    float speed = kStartSpeed;
    float jumpAnimTime = 0, closeAnimTime = 0;
    Tween yTween;
};

}  // namespace vorrkal
