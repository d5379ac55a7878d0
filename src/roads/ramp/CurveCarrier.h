#pragma once

#include "engine/core/Curve.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Lifts the balls of a throw off the road along a quadratic curve from its start over its vertex to its end, then
/// puts them back on it. The first ball takes the rig and the aim, the first arrival gives them back; each happens
/// once a scene, so a revive leaves the piece as it is. The ramp and the fan differ in how high a ball rides, how it
/// is pulled sideways and how they clean up.
class CurveCarrier : public Component {
public:
    static constexpr float kMaxSpeed = 20;

    float speed = 5;  ///< Progress a second where `curve` is 1.
    Curve curve;      ///< Speed factor over progress.
    Ref<Collider> enterCollider;
    Ref<Transform> startPoint, endPoint, vertexPoint;

    static Vec3 QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t);
    bool IsCompleted() const { return isCompleted; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

protected:
    static constexpr float kHandBack = 0.5f;     ///< Seconds from the first arrival to the rig following the road,
    static constexpr float kUnlockAfter = 0.5f;  ///< and from then to the aim coming back.

    void OnStart() override;
    void OnEnable() override;
    /// How far above its curve point a carried ball rides; it is pulled down to it.
    virtual float Lift() const = 0;
    /// Takes out what of the pull towards the curve is not to act at that progress.
    virtual void Blend(Vec3& /*pull*/, float /*progress*/) const {}
    virtual void OnFirstCatch() {}
    /// The curve's points have just been read.
    virtual void OnStreamStart() {}
    /// The first ball has arrived.
    virtual void CleanUp() = 0;

    void StopCatching() { entering.End(); }
    void EndStream() { isStreaming = false; }
    void Clear();
    /// The rig follows the road again, and the aim comes back a moment later.
    void GiveRigAndAimBack();
    /// Takes off the balls that still lag on the way, and sets the others down on the road.
    void Sweep();
    /// Hands every carried ball back to the road where it is; `freezeHeight` also holds it at the road's height.
    void SetAllDown(bool freezeHeight);

    Vec3 end{};

private:
    void OnPhysicsStep() override;
    void Catch(Ball& ball);
    void TakeRigAndAim();
    void StartStream();
    void MoveBall(Ball& ball, float& progress) const;
    void CheckMovementComplete(size_t i);

    std::vector<Lease<Ball>> balls;
    std::vector<float> percents;
    Subscription entering;
    Vec3 start{}, vertex{};
    bool isStreaming = false;
    bool isTrigger = false, isCompleted = false;
};

}  // namespace vorrkal
