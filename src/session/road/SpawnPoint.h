#pragma once

#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;
class SkinValue;

/// A place where a ball waits.
class SpawnPoint : public Component {
public:
    /// Puts a new waiting ball here, in place of the one it holds unless that is the player's.
    void SpawnBall();
    /// Takes its ball out of play, unless that is the player's.
    void RemoveBall();
    /// Makes its ball a waiting or a level-end ball, unless that is the player's.
    void SetBallType();
    void SetLevelEndBall() { isLevelEndBall = true; }
    void SetBall(Ball* newBall);

    /// Null once the ball has gone back to its pool.
    Ball* TargetBall() const { return ball.Get(); }
    bool IsLevelEndBall() const { return isLevelEndBall; }
    static std::vector<Template> GetShuffleBallPrefabs(const SkinValue& skin);

private:
    Lease<Ball> ball;
    bool isLevelEndBall = false;
};

}  // namespace vorrkal
