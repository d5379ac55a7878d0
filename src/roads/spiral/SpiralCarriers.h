#pragma once

#include "engine/core/Curve.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// A descending helix about an upright axis. Its points are measured from the carrier's position: a carrier's turn and
/// scale are not applied, so the axis stays upright and the helix keeps its phase whichever way the carrier faces.
struct Helix {
    int quality = 2500;  ///< Samples over the whole helix; it changes the preview, not the path.
    float radius = 16;
    float repeat = 2;                   ///< Turns over the whole helix.
    float length = 40;                  ///< How far it descends over them.
    Curve radiusCurve{{0, 1}, {1, 1}};  ///< The radius's factor over progress.
    Vec3 positionOffset{};
    float offset = 0.75f;  ///< The phase of its start, in turns; 0.75 starts it right of the axis, heading along +Z.

    Vec3 GetSpiralPointByIndex(float k) const;
    /// At a progress from 0 to 1; beyond them, at the ends.
    Vec3 GetSpiralLerp(float progress) const;
    /// `count` points from its start to its end, for drawing it.
    std::vector<Vec3> Samples(int count) const;
};

/// Catches every ball that enters or stays in its trigger, carries it down its helix and throws it out along its throw
/// point onto the road. The first ball takes the rig, which rides the leading ball, and the aim; the first ball through
/// gives them back. Both happen once a scene: a revive leaves the carrier as it is.
class SpiralMovement : public Component {
public:
    static constexpr float kThrowForce = 20;
    static constexpr float kHandBack = 0.5f;  ///< Seconds from the first ball through to the rig following the road,
    static constexpr float kUnlockAfter = 0.25f;  ///< and from then to the aim coming back.

    float speed = 5;  ///< Progress a second.
    float power = 1;  ///< Of the pull onto the helix, times the physics step.
    Helix helix;
    Ref<Collider> enterCollider;
    Ref<Transform> throwPoint;

    void OnTriggerBall(Ball& ball);
    /// Ends the carrying at once.
    void Dispose() { isStreaming = false; }
    Vec3 GetSpiralLerp(float progress) const { return transform.Position() + helix.GetSpiralLerp(progress); }
    bool IsTriggered() const { return isTrigger; }
    bool IsCompleted() const { return isCompleted; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void TakeRigAndAim();
    void Drive(Ball& ball, float& progress) const;
    void CheckMovementComplete(size_t i);
    void GiveRigAndAimBack();
    void DropReleased();

    std::vector<Lease<Ball>> balls;
    std::vector<float> percents;
    bool isStreaming = false;
    bool isTrigger = false, isCompleted = false;
};

/// Swirls the balls that enter its trigger down its helix and lets them go where it ends, free and rolling as they
/// are: whatever stands after it puts them back on the road. It pulls them by a force, so they swing about the helix.
class VortexMovement : public Component {
public:
    float speed = 5;
    float power = 1;
    Helix helix;
    Ref<Collider> baseCollider;

    void OnTriggerBall(Ball& ball);
    Vec3 GetSpiralLerp(float progress) const { return transform.Position() + helix.GetSpiralLerp(progress); }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    std::vector<Lease<Ball>> balls;
    std::vector<float> percents;
    Subscription entering;
    bool isStreaming = false;
};

}  // namespace vorrkal
