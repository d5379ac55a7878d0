/*
 * Sizes a burst from the ball-count upgrade and builds the launches that set its balls going. A
 * launch is a closure that runs once per ball, so the clone power is read at that moment. Launches
 * nest: `AlongRoad` ends in `Along`, and `FromWall` wraps any other.
 */
#include "session/balls/BallBatch.h"

#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kBlastRadius = 10;
constexpr float kWallLayerSeconds = 0.4f;

float ClonePower() { return UpgradeConfigs::Instance().GetClonePowerValue(); }

}  // namespace

BurstSize BurstSize::OfUpgrade(float factor) {
    const auto& upgrade = UpgradeConfigs::Instance().Count();
    const int count = upgrade.GetValue();
    return BurstSize(count, RemoteValues::ComboCounterFakeCountActive() ? upgrade.GetValueUnclamped() : count)
        .Times(factor);
}

BurstSize BurstSize::Times(float factor) const {
    // Each number is floored by itself: 5 balls with a combo of 7, times 1.5, give 7 and 10.
    return {FloorToInt(factor * float(balls)), FloorToInt(factor * float(combo))};
}

BurstSize BurstSize::Punched() const {
    const ConfigVars& config = ConfigVars::Instance();
    const bool isPunched = config.booster_powerPunch && GameStatusHandler::Instance()->IsPowerPunchActive();
    return isPunched ? Times(config.booster_powerPunch_multiplier) : *this;
}

Launch launch::Along(Vec3 direction) {
    return [direction](Ball& ball) { ball.body->AddForce(direction * ClonePower(), ForceMode::Impulse); };
}

Launch launch::AlongRoad(Ball& at, Vec3 extra) {
    // The direction is looked up at each launch, from where `at` is by then. Once `at` is
    // released, the distance copied here stands in.
    return [target = Lease(at), distance = at.distance, extra](Ball& ball) {
        Along(BallContainer::Instance().GetDirectionAtDistance(target ? target->distance : distance) + extra)(ball);
    };
}

Launch launch::Blast(Vec3 center, float upwardsModifier, float powerFactor) {
    return [=](Ball& ball) {
        // Held before the push, so the blast meets a ball whose height is already frozen.
        ball.Hold();
        ball.body->AddExplosionForce(ClonePower() * powerFactor, center, kBlastRadius, upwardsModifier,
                                     ForceMode::Impulse);
    };
}

Launch launch::FromWall(Launch push) {
    return [push = std::move(push)](Ball& ball) {
        ball.gameObject.SetLayer(layer::kWallBall);
        ball.ChangeToOriginalLayer(kWallLayerSeconds);
        push(ball);
    };
}

}  // namespace vorrkal
