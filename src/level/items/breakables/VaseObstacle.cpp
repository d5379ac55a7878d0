/*
 * Breaks a vase at a ball's touch and puts real balls in place of those shown inside. The trigger
 * takes one of two ways: a `FractureObstacleAnimation` on the object does the breaking and spawns
 * through its callback, or `Crash` swaps the whole model for the broken one. Both end in
 * `SpawnBalls`, and `isUsed` keeps a second touch from starting either again.
 */
#include "level/items/breakables/VaseObstacle.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/BallPooling.h"

namespace vorrkal {

void VaseObstacle::OnCreate() {
    fractureObstacleAnimation = GetComponent<FractureObstacleAnimation>();
    // Otherwise the animation could break on its own collision and no balls would come, as the
    // spawning callback is passed only from `OnTriggerEnter`.
    if (fractureObstacleAnimation) fractureObstacleAnimation->SetCheckCollision(false);
}

std::string VaseObstacle::GetData() const { return ToJsonText(FloatData{float(spawnAmount)}); }

void VaseObstacle::SetData(const std::string& data) {
    spawnAmount = TruncateToInt(ReadItemSettings(data, FloatData{float(spawnAmount)}).value);
}

void VaseObstacle::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (isUsed || !ball || ball->IsCloneBall()) return;
    if (!fractureObstacleAnimation) {
        const Vec3 centre = ball->transform.Position();
        // The blast starts on the ball's surface towards the vase, or at the vase's own position
        // when that lies within the radius.
        return Crash(centre + ClampLength(transform.Position() - centre, Ball::kRadius), *ball);
    }
    isUsed = true;
    OnStopBehaviour.Emit();
    fractureObstacleAnimation->Crash(*ball, [this, ball] { SpawnBalls(*ball); });
}

void VaseObstacle::Crash(Vec3 point, Ball& targetBall) {
    if (std::exchange(isUsed, true)) return;
    originalObject->SetActive(false);
    OnStopBehaviour.Emit();
    col->SetEnabled(false);
    OpenBrokenPieces(point);
    UseBreakFeedback();
    SpawnBalls(targetBall);
    tween::DelayedCall(this, kPiecesSeconds, [this] { CloseBrokenPieces(); });
}

void VaseObstacle::OpenBrokenPieces(Vec3 point) const {
    brokenObject->SetActive(true);
    pieces.Blow(point);
}

void VaseObstacle::SpawnBalls(Ball& targetBall) {
    CloseInsideBalls();
    Bus().Fire<GameEvents::OnCloneRaised>();
    spawnAmount = BurstSize(spawnAmount).Punched().balls;
    const Vec3 position = WithY(transform.Position(), targetBall.GetDownPosition());
    BallPooling::Instance()->Burst(spawnAmount, {position, launch::AlongRoad(targetBall), true});
}

}  // namespace vorrkal
