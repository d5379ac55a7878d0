/*
 * Keeps an age for each shown object and poses it by a formula of that age, so that showing it
 * again restarts the motion.
 */
#include "content/ui/Motion.h"

#include "engine/Ui.h"
#include "engine/core/Time.h"

namespace vorrkal::kit {

void Motion::OnEnable() { Pose(age = 0); }

void Motion::OnUpdate() { Pose(age += Time::RealDelta()); }

void PopIn::Pose(float seconds) {
    constexpr float kSeconds = 0.3f, kStartScale = 0.7f, kOvershoot = 2.2f;
    // The two extra frames leave time for a pose at exactly 1; after them the scale is no longer
    // written.
    if (seconds > kSeconds + 2 * kFrameSeconds) return;
    const float left = 1 - Clamp01(seconds / kSeconds);
    // The cubic is negative while `left` is under 0.69, so the scale starts at 0.7, peaks near
    // 1.05 and settles at 1.
    transform.SetLocalScale(1 - (1 - kStartScale) * left * left * ((kOvershoot + 1) * left - kOvershoot));
}

void FadeIn::Pose(float seconds) {
    constexpr float kSeconds = 0.25f, kStartAlpha = 0.12f;
    gameObject.Get<CanvasGroup>().alpha = Lerp(kStartAlpha, 1.f, std::pow(Clamp01(seconds / kSeconds), 3.f));
}

void Pulse::Pose(float seconds) { transform.SetLocalScale(1 + amount * (1 - std::cos(seconds * 2 * kPi)) / 2); }

void Sway::Pose(float seconds) { transform.SetLocalPosition({reach * std::sin(seconds / period * 2 * kPi), 0}); }

void Spin::Pose(float seconds) { transform.SetLocalEulerAngles({0, 0, -degreesPerSecond * seconds}); }

}  // namespace vorrkal::kit
