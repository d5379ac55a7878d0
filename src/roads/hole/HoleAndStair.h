#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

/// A pit in the road: the balls that enter drop in under full physics, are pulled along the road and pushed on until
/// they come out of its far side. It blocks the aim while they are in it and acts once a scene; the first ball out
/// closes it, and those still inside are set down on the road a moment later.
class Hole : public Component {
public:
    static constexpr float kSweepDelay = 0.1f;  ///< Real seconds from the latest exit to setting the rest down.

    float force = 35;  ///< The push a physics step along `forceDirection`, and the speed cap.
    Ref<Collider> enterCollider, exitCollider;
    Ref<Transform> forceDirection;
    Subject<> onShowElements;

    bool IsClosed() const { return useExit; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnEnable() override { balls.clear(); }
    void OnPhysicsStep() override;
    void OnEnter(Ball& ball);
    void OnExit(Ball& ball);
    void Close();
    void PushBall(Ball& ball) const;

    std::vector<Lease<Ball>> balls;
    Subscription entering, exiting;
    Tween sweep;
    bool useEnter = false, useExit = false, isStreaming = false;
};

/// Steps that the balls bounce down under gravity between its two triggers. Each ball out of it is put back on the
/// road, and a second after the latest, so is any that fell out of it. It acts for every ball, the whole level long.
class Stair : public Component {
public:
    static constexpr float kSweepDelay = 1;

    Ref<Collider> startCollider, exitCollider;
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnEnable() override { balls.clear(); }
    void OnExit(Ball& ball);

    std::vector<Lease<Ball>> balls;
    Tween sweep;
};

}  // namespace vorrkal
