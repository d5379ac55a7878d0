/*
 * Fills its place with a clone from the ball pool and can take that clone out of play again, but
 * leaves the player's ball in play.
 */
#include "session/road/SpawnPoint.h"

#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/skins/SkinValue.h"

namespace vorrkal {

void SpawnPoint::SpawnBall() {
    // The old ball goes first, while the lease still points to it, because SetBall merely
    // overwrites the lease.
    RemoveBall();
    SetBall(BallPooling::Instance()->SpawnCloneBallAtPosition(transform.Position(), true));
}

void SpawnPoint::RemoveBall() {
    if (ball && ball->type != BallType::Player) BallContainer::Instance().ForceRemoveBall(ball.Get());
}

void SpawnPoint::SetBallType() {
    if (!ball || ball->type == BallType::Player) return;
    isLevelEndBall ? ball->SetLevelEndBall() : ball->SetType(BallType::Clone);
}

void SpawnPoint::SetBall(Ball* newBall) { ball = newBall; }

std::vector<Template> SpawnPoint::GetShuffleBallPrefabs(const SkinValue& skin) {
    std::vector<Template> templates = skin.BallPrefabs;
    Random().Shuffle(templates);
    return templates;
}

}  // namespace vorrkal
