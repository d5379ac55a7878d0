#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;

/// Throws the player ball, then watches the throw until it comes to rest, and offers the next ball or ends the level.
/// A position given to a throw is that of an aim indicator: the ball leaves from there through the thrower.
class Thrower : public Component {
public:
    /// The next ball to aim, and whether it may keep moving.
    Subject<Ball&, bool> OnSelectedBall;

    void Init() { isFirstThrow = true; }
    void Throw(Vec3 position);
    /// One ball for each position: the player ball, then new ones.
    void SpreadThrow(const std::vector<Vec3>& positions);
    /// The double shot: the player ball, and a twin of the placed one if there is one.
    void SpreadThrow(Ball* placedBall, Vec3 position, Vec3 placedPosition);
    void MultipleThrow(Vec3 position);

    /// Ends the watch and selects that ball, or else the farthest.
    void ForceStop(Ball* ball, bool excludePlayerBall);
    /// Gives a throw that has popped nothing three seconds of rest, for an item that is about to release balls.
    void UpdateFailTimer() { failTimer = 3; }
    void SetFailTimer(float seconds) { failTimer = seconds; }
    void ResetTimers() { timer = failTimer = kHoldSeconds; }
    /// Watches balls that were set rolling without a throw, as after one that popped a ball.
    void ResumeWatch();
    /// Ends the watch.
    void Dispose() { watch.Renew(); }

private:
    static constexpr float kHoldSeconds = 0.1f;

    void OnCreate() override;
    void OnDisable() override { Dispose(); }

    void Launch(Ball& ball, Vec3 direction, float powerFactor);
    void ThrowSingle(Ball& ball, Vec3 direction, float powerFactor = 1, float delayFactor = 1);
    Vec3 DirectionFrom(Vec3 position) const { return Normalized(transform.Position() - position); }
    void EndSpreadThrow();
    Routine ThrowThree(Vec3 position);

    void CheckThrowAction();
    void WatchStep();
    void OnNoBallLeft();
    void OnRestAfterPop(Ball& farthest);
    void OnRestWithoutPop();

    Lifetime watch;
    float timer = 0;
    float failTimer = 0;
    bool isCloned = false;
    bool isFirstThrow = true;
    bool isLevelEndShrineReached = false;
    bool failOn = true;
};

}  // namespace vorrkal
