/*
 * Pushes balls back against their own motion, with a sound and an animation that do not start
 * again until the last animation is over.
 */
#include "level/items/forces/BumperTrap.h"

#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {

std::string BumperBase::GetData() const { return ToJsonText(FloatData{power}); }

void BumperBase::SetData(const std::string& data) { power = ReadItemSettings(data, FloatData{power}).value; }

void BumperBase::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    // For entries A, A, B, A, the second is ignored and the other three are pushed.
    if (!ball || lastTriggerBall == ball) return;
    lastTriggerBall = ball;
    // The direction has length 1, so the push is `power` at any speed.
    ball->Body().AddForce(-Normalized(ball->Body().Velocity()) * power, ForceMode::Impulse);
    if (std::exchange(isUsed, true)) return;
    SFXPlayer::Instance()->PlayBump();
    Animate();
}

// A level may have changed `power`, so a reused trap takes back its template's.
void BumperTrap::OnSpawn() {
    model->SetLocalScale(1);
    power = templatePower;
    lastTriggerBall = nullptr;
    isUsed = false;
}

void BumperTrap::Animate() {
    punch = tween::PunchScale(this, *model, Vec3{1}, kAnimationSeconds, 3, 0.5f).OnComplete([this] { isUsed = false; });
}

void AnimatedBumperTrap::Animate() {
    animator->SetTrigger(animTriggerString);
    tween::DelayedCall(this, kAnimationSeconds, [this] { isUsed = false; });
}

}  // namespace vorrkal
