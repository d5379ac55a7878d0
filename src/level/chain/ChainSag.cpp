/*
 * Bends a chain under its balls like a damped spring. The wall's count events set the load, the
 * physics step moves the middle towards the depth wanted for it, and the riders are posed along a
 * parabola of that depth. After the break a steady forward speed replaces the spring, until the
 * snap event disables this component and throws the links.
 */
#include "level/chain/ChainSag.h"

#include "engine/core/Time.h"

namespace vorrkal {
namespace {

constexpr float kStiffness = 70, kDamping = 9;
constexpr float kFirstHitSpeed = 10;
constexpr float kTearSpeed = 17, kFlingSpeed = 9;
constexpr float kTearDepth = 4.2f;  // Much more, and the boards knock a level-end ball away.
constexpr float kHeaveDepth = 0.12f, kHeaveRadiansPerSecond = 7;

}  // namespace

void ChainSag::OnStart() {
    wall->OnChainValueChanged.Subscribe(this, [this] { OnCount(); });
    wall->onSnapped.Subscribe(this, [this] { Release(); });
}

void ChainSag::OnCount() {
    if (counted == 0) speed = kFirstHitSpeed;
    counted = wall->BallCount();
    heaveLeft = heaveSeconds;
}

float ChainSag::WantedDepth() const {
    const float strain = float(counted) / float(std::max(wall->maxCount, 1));
    const float heave = Clamp01(heaveLeft * 3) * kHeaveDepth * std::sin(heaveTime * kHeaveRadiansPerSecond);
    return Lerp(restDepth, fullDepth, strain) + heave;
}

void ChainSag::OnPhysicsStep() {
    if (counted == 0) return;
    const float step = Time::Delta();
    heaveTime += step;
    heaveLeft -= step;
    // The damping is below critical, which is about 16.7 for this stiffness, so the chain
    // overshoots and swings back.
    speed = wall->IsBroken() ? kTearSpeed : speed + (kStiffness * (WantedDepth() - depth) - kDamping * speed) * step;
    if (std::abs(speed) < 1e-3f) return;
    // At the limit min returns the constant itself, so the exact comparison below holds.
    depth = std::min(depth + speed * step, kTearDepth);
    Pose();
    // Boards that stood still would stop the balls that have just broken through.
    if (depth == kTearDepth) RemoveBoards();
}

void ChainSag::RemoveBoards() {
    for (const auto& board : boards) board->SetActive(false);
}

void ChainSag::Pose() {
    for (const auto& rider : riders) {
        const Vec3 place = rider->LocalPosition();
        const float across = place.x / halfWidth;
        // With halfWidth 6.25 and depth 2.5, a rider at the end has slope 0.8: it turns by 39
        // degrees and stretches 1.28 times to cover the longer curve.
        const float slope = 2 * depth * across / halfWidth;
        rider->SetLocalPosition({place.x, place.y, depth * (1 - across * across)});
        rider->SetLocalEulerAngles(kUp * Degrees(std::atan(slope)));
        rider->SetLocalScale({std::hypot(1.f, slope), 1, 1});
    }
}

void ChainSag::Release() {
    SetEnabled(false);
    RemoveBoards();
    for (const auto& link : wall->bodies) {
        link->SetKinematic(false);
        const float across = link->transform.LocalPosition().x / halfWidth;
        // Slack is 1 in the middle, where links fly forward, and 0 at the ends, where they fly
        // sideways.
        const float side = std::copysign(1.f, across), slack = 1 - std::abs(across);
        link->SetVelocity(transform.TransformDirection({side * kFlingSpeed, 3 + 7 * slack, kTearSpeed * slack}));
        link->SetAngularVelocity(kUp * (side * kFlingSpeed * (0.5f + slack)));
    }
}

}  // namespace vorrkal
