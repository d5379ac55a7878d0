/*
 * Shows the ball as a model that is posed by code instead of rolling with the body.
 * UpdateCostumeMove takes the model out of the hierarchy and turns it, and OnLateUpdate keeps it
 * at the ball in between. Spawning and despawning both put it back under the ball at its first
 * scale.
 */
#include "session/balls/CustomBall.h"

#include "session/balls/CustomBallSkin.h"

namespace vorrkal {

void CustomBall::OnCreate() {
    Ball::OnCreate();
    skin->gameObject.GetOrAdd<CustomBallSkin>().SetBall(*this);
    skinOriginalScale = skin->LocalScale();
}

void CustomBall::UpdateCostumeMove(Quat direction) {
    if (!updateSkin) return;
    if (skin->Parent()) skin->SetParent(nullptr);
    skin->SetPosition(transform.Position() + skinPositionOffset);
    if (IsCloneBall()) {
        // A waiting ball has no travel to face, so it takes the given direction.
        skin->SetRotation(LookRotation(Euler(ToEuler(direction) + skinRotationOffset) * kForward));
    } else if (GetSpeed() > 1) {
        skin->SetRotation(LookRotation(body->Velocity()));
    }
    if (rotatiableChild) rotatiableChild->Rotate({GetSpeed() * rotateSpeed * Time::Delta(), 0, 0});
}

// The registry turns the model only every few frames; left at that, it would move in jerks.
void CustomBall::OnLateUpdate() {
    if (updateSkin && skin && !skin->Parent()) skin->SetPosition(transform.Position() + skinPositionOffset);
}

void CustomBall::OnSpawn() {
    Ball::OnSpawn();
    TakeSkinBack();
}

void CustomBall::OnDespawn() {
    Ball::OnDespawn();
    TakeSkinBack();
}

void CustomBall::TakeSkinBack() {
    updateSkin = true;
    if (!skin) return;
    skin->SetParent(transform);
    skin->SetLocalScale(skinOriginalScale);
    skin->SetPose(transform.Position() + skinPositionOffset, {});
}

}  // namespace vorrkal
