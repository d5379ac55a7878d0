/*
 * Takes balls of any type but Player: with a particle effect set they are lost at once, without
 * one they are frozen and shrunk first.
 */
#include "level/items/hazards/FishTrap.h"

#include "level/triggers/BallTrigger.h"
#include "session/balls/BallContainer.h"

namespace vorrkal {

void FishTrap::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->type == BallType::Player) return;
    TouchedVfx ? Burst(*ball) : Catch(*ball);
    onBallTaken.Emit();
}

void FishTrap::Burst(Ball& ball) {
    TouchedVfx->transform.SetPosition(ball.transform.Position());
    LoseBall(ball);
    TouchedVfx->Play();
}

void FishTrap::Catch(Ball& ball) {
    ball.SetFree(true);
    ball.SetRigidbodyConstraints(Constraints::FreezeAll);
    ball.isPreDead = true;
    ball.RemoveFromList(false);
    Transform& shown = ball.VisibleTransform();
    // The frozen ball keeps its size for 0.4 seconds, then shrinks for 0.25. The scale is captured
    // here, before the shrinking, so that it can be put back before the ball is removed.
    tween::Scale(Lease(ball), shown, 0, 0.25f)
        .SetDelay(0.4f)
        .SetEase(Ease::InSine)
        .OnComplete([&ball, &shown, scale = shown.LocalScale()] {
            shown.SetLocalScale(scale);
            BallContainer::Instance().ForceRemoveBall(&ball);
            BallContainer::Instance().WatchEmptyRoad();
        });
}

}  // namespace vorrkal
