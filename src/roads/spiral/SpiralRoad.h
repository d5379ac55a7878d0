#pragma once

#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"
#include "session/balls/ISpiralRoad.h"

namespace vorrkal {

/// A walled stretch of road on which every ball is pushed along the current exit's forward, at a capped speed. Its
/// markers start the push, switch to the next exit and end it. Each runs once a scene: a revive leaves it spent.
class SpiralRoadController : public Component, public ISpiralRoad {
public:
    static constexpr float kMinActiveSeconds = 1;  ///< Of game time; a stop that comes sooner is refused.
    static constexpr float kEndDelay = 2;          ///< Real seconds from the first ball at the exit to the stop.

    float force = 20;
    float maxVelocity = 25;

    void AddExit(Transform& exit) { exits.emplace_back(exit); }
    /// Once each, however often it enters, so that no ball is pushed twice in a step.
    void AddBall(Ball& ball) override { ListOnce(balls, ball); }
    void RemoveBall(const Ball& ball);
    /// The current exit's forward; past the last exit, the last one's.
    Vec3 GetForward() const override;

    void StartAction();
    /// False when it is refused: too soon after the latest start.
    bool StopAction();
    bool ActionActive() const { return isActive; }
    int ExitIndex() const { return exitIndex; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

    /// `isFirst`: the first ball at the start, which sets the push going.
    void OnEnterBall(Ball& ball, bool isFirst);
    void OnTargetReached() { ++exitIndex; }
    void OnExitReached();
    /// Sends a ball that leaves at `marker` on out of the road.
    void ReleaseBall(Ball& ball, const Transform& marker);

private:
    void OnPhysicsStep() override;
    void PushBall(Ball& ball) const;
    void OnActionEnd();

    std::vector<Ref<Transform>> exits;
    std::vector<Lease<Ball>> balls;
    int exitIndex = 0;
    bool isActive = false;
    double lastActivatedTime = 0;
};

/// Where balls meet the spiral road: its start, the point that switches to the next exit, or its end.
class SpiralRoadMarker : public BallTrigger {
public:
    enum class Role { Enter, Target, Exit };

    Role role = Role::Enter;
    Ref<SpiralRoadController> road;
    bool IsTriggered() const { return isTriggered; }

private:
    void OnTriggerBall(Ball& ball) override;

    bool isTriggered = false;
};

}  // namespace vorrkal
