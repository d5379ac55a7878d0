/*
 * Breaks items into loose pieces in two ways, by physics or by tweens. Both detach the pieces with
 * `SetLoose` and deactivate the item, which would hide them if they were still its children.
 * `SetLoose` also schedules their return to the item after `kPiecesSeconds`.
 */
#include "level/items/breakables/FractureObstacle.h"

#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/HapticFeedback.h"
#include "session/camera/CameraFeedback.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

/// Lets the piece be seen apart from its item, which is hidden, and puts it away again later.
void SetLoose(Transform& piece, Transform& item) {
    piece.SetParent(nullptr);
    piece.gameObject.SetActive(true);
    tween::DelayedCall({item, piece}, kPiecesSeconds, [&piece, &item] {
        piece.gameObject.SetActive(false);
        piece.SetParent(item);
    });
}

Vec3 RandomV3(Vec3 min, Vec3 max) {
    return {Random().Range(min.x, max.x), Random().Range(min.y, max.y), Random().Range(min.z, max.z)};
}

}  // namespace

void UseBreakFeedback() {
    SFXPlayer::Instance()->PlayWoodImpact();
    CameraFeedback::Instance().Shake(ShakeTypes::Soft);
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
}

void BlownPieces::Blow(Vec3 point, float forceFactor) const {
    for (const auto& piece : rigidbodies) {
        piece->gameObject.SetActive(true);
        piece->AddExplosionForce(explosionForce * forceFactor, point, explosionRadius, upwardsModifier, forceMode);
    }
}

void FractureObstacle::OnCollisionStay(const Collision& collision) {
    if (const Ball* ball = BallOf(collision.collider)) Crash(collision.point, ball->GetSpeed());
}

void FractureObstacle::Crash(Vec3 point, float speed) {
    constexpr float kLeastSpeed = 3, kForcePerSpeed = 0.1f;
    // The speed test comes first, so a slow contact does not use the item up: at speed 2 it stays
    // whole and can still break later, while speed 8 breaks it with a force factor of 0.8.
    if (speed < kLeastSpeed || std::exchange(isUsed, true)) return;
    OnStopBehaviour.Emit();
    gameObject.SetActive(false);
    for (const auto& piece : pieces.rigidbodies) SetLoose(piece->transform, transform);
    pieces.Blow(point, speed * kForcePerSpeed);
    UseBreakFeedback();
}

void FractureObstacleAnimation::OnCreate() {
    if (ConfigVars::Instance().new_path_optimization_on) gameObject.SetLayer(layer::kFreeBall);
}

void FractureObstacleAnimation::OnCollisionEnter(const Collision& collision) {
    Ball* ball = BallOf(collision.collider);
    if (checkCollision && !isUsed && ball && !ball->IsCloneBall()) Crash(*ball);
}

// Does not test `isUsed` itself, so the caller has to: `OnCollisionEnter` does, and `VaseObstacle`
// checks its own flag.
void FractureObstacleAnimation::Crash(Ball& ball, const std::function<void()>& onCrash) {
    ball.Body().SetVelocity(ball.Body().Velocity() * 0.95f);
    isUsed = true;
    for (const auto& piece : transforms) {
        SetLoose(*piece, transform);
        Animate(*piece, ball.transform.Position());
    }
    OnStopBehaviour.Emit();
    UseBreakFeedback();
    if (onCrash) onCrash();
    gameObject.SetActive(false);
}

void FractureObstacleAnimation::Animate(Transform& piece, Vec3 centre) {
    const float seconds = Random().Range(minMaxflyDuration.x, minMaxflyDuration.y);
    const Vec3 start = piece.Position();
    // The goal is the start plus `explosionForce` times the offset from the ball's centre: at a
    // force of 5, a piece 0.2 units away travels 1 unit.
    tween::Move(this, piece, start + explosionForce * (start - centre), seconds).SetEase(Ease::OutSine);
    RandRotateSeq(piece, seconds, 2);
    // Shrinking fills the last quarter of the flight: for 0.8 seconds it waits 0.6 and then takes
    // 0.2.
    tween::Scale(this, piece, 0, 0.25f * seconds).SetDelay(0.75f * seconds).SetEase(Ease::OutQuad);
}

void FractureObstacleAnimation::RandRotateSeq(Transform& piece, float duration, float speed) {
    const Vec3 turn = RandomV3(Vec3{30}, Vec3{360});
    const Sequence spin = tween::NewSequence(this);
    // Only whole steps are added, each half a second long at speed 2: a flight of 0.8 seconds
    // gives 1.6, cut to one step, and a flight of 1 second gives two.
    for (int step = 0; step < TruncateToInt(duration * speed); ++step)
        spin.Append(tween::Rotate(this, piece, turn, 1 / speed, RotateMode::LocalAxisAdd).SetEase(Ease::Linear));
}

}  // namespace vorrkal
