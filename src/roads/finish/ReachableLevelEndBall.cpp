/*
 * Spawns the level end's ball under a given parent, turned like it, and adds a cloner and the
 * ball's effect.
 */
#include "level/data/ReachableLevelEnd.h"
#include "session/balls/Ball.h"
#include "session/balls/Cloner.h"

namespace vorrkal {

Ball& ReachableLevelEnd::GetLevelEndBall(Vec3 position, Transform& parent) const {
    Ball& ball = LevelEndBall().Instantiate(position, parent.Rotation(), &parent).Get<Ball>();
    Cloner::AttachTo(ball);
    LevelEndBallFX.Instantiate(&ball.transform);
    return ball;
}

}  // namespace vorrkal
