#include "roads/ramp/Ramp.h"

#include "engine/physics/Queries.h"
#include "services/remote/ConfigVars.h"
#include "session/HapticFeedback.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

constexpr float kRampSweepAt = 0.9f;  ///< Seconds from the first arrival to taking off the balls that lag behind,
constexpr float kFanSweepAt = 2;      ///< for each piece.
constexpr float kHideRampAfter = 5;   ///< Seconds from the old clean-up to the ramp going away.

bool IsNewPath() { return ConfigVars::Instance().new_path_optimization_on; }

}  // namespace

void Ramp::Blend(Vec3& pull, float progress) const {
    (pullsAlongX ? pull.x : pull.z) *= Clamp01(combineCurve.Evaluate(progress));
}

void Ramp::OnFirstCatch() { HapticFeedback::Haptic(HapticTypes::HeavyImpact); }

void Ramp::OnStreamStart() {
    const Vec3 forward = transform.Forward();
    pullsAlongX = Length(forward) > 0 && Normalized(forward).z >= 1 - 1e-6f;
}

void Ramp::CleanUp() {
    if (!IsNewPath()) {
        tween::DelayedCall(this, kHandBack, [this] {
            // Balls that have not arrived are dropped where they are.
            SetAllDown(true);
            Clear();
            GiveRigAndAimBack();
            tween::DelayedCall(this, kHideRampAfter, [this] { gameObject.SetActive(false); });
        });
        return;
    }
    // On the new path the hand-back and the sweep keep game time, as the swarm does.
    tween::DelayedCall(this, kHandBack, [this] { GiveRigAndAimBack(); }).UseRealTime(false);
    tween::DelayedCall(this, kRampSweepAt, [this] { Sweep(); }).UseRealTime(false);
}

void FanZone::OnStart() {
    onShowElements.Emit();
    CurveCarrier::OnStart();
}

void FanZone::OnEnable() {
    CurveCarrier::OnEnable();
    isEndPointDetected = false;
}

void FanZone::OnStreamStart() {
    if (IsNewPath() && !isEndPointDetected) DropEndPoint();
}

void FanZone::DropEndPoint() {
    isEndPointDetected = true;
    const auto hit = physics::Raycast(endPoint->Position(), -kUp, kDropReach, LayerMask{1} << layer::kGround);
    if (hit) endPoint->SetPosition(hit->point + kUp * 0.5f);
}

void FanZone::CleanUp() {
    if (!IsNewPath()) {
        tween::DelayedCall(this, kHandBack, [this] {
            EndStream();
            StopCatching();
            // Balls that have not arrived are dropped where they are, the road holding them at its height.
            SetAllDown(false);
            Clear();
            GiveRigAndAimBack();
            tween::DelayedCall(this, kHideAfter, [this] { onHideElements.Emit(); });
        });
        return;
    }
    tween::DelayedCall(this, kHandBack, [this] {
        GiveRigAndAimBack();
        tween::DelayedCall(this, kHideAfter, [this] { onHideElements.Emit(); });
    }).UseRealTime(false);
    tween::DelayedCall(this, kFanSweepAt, [this] {
        EndStream();
        StopCatching();
        Sweep();
    }).UseRealTime(false);
}

}  // namespace vorrkal
