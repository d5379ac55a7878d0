#pragma once

#include "engine/core/Curve.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Lifts the balls of a throw over a gap along a quadratic curve from its start over its vertex to its end, then puts
/// them back on the road. The first ball takes the rig and the aim, the first arrival gives them back; each happens
/// once a scene, so a revive leaves the ramp as it is.
class Ramp : public Component {
public:
    static constexpr float kMaxSpeed = 20;

    float speed = 5;     ///< Progress a second where `curve` is 1.
    Curve curve;         ///< Speed factor over progress.
    Curve combineCurve;  ///< How much of the sideways pull acts, over progress.
    Ref<Collider> enterCollider;
    Ref<Transform> startPoint, endPoint, vertexPoint;

    static Vec3 QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t);
    bool IsCompleted() const { return isCompleted; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void Catch(Ball& ball);
    void TakeRigAndAim();
    void StartStream();
    void MoveBall(Ball& ball, float& progress) const;
    void CheckMovementComplete(size_t i);
    void CleanUp();
    void Sweep();
    void GiveRigAndAimBack();
    void Clear();

    std::vector<Lease<Ball>> balls;
    std::vector<float> percents;
    Subscription entering;
    Vec3 start{}, end{}, vertex{};
    bool isStreaming = false, pullsAlongX = false;
    bool isTrigger = false, isCompleted = false;
};

}  // namespace vorrkal
