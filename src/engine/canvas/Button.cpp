/*
 * Keeps a button's held state and derives its squash from the time since that last changed. A
 * press must be accepted before its release can click.
 */
#include "engine/canvas/Button.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kSpringSeconds = 0.3f;

}  // namespace

float Button::PressDepth() const {
    if (!squashes) return 0;
    const auto seconds = float(Time::RealNow() - changedAt);
    if (isHeld) return Clamp01(seconds / kPressSeconds);
    const float t = Clamp01(seconds / kSpringSeconds);
    // A fading cosine: 1 at the release, about -0.44 after a third of the time, 0 at the end.
    return (1 - t) * (1 - t) * std::cos(t * 3 * kPi);
}

void Button::OnPress(const Finger&) {
    if (!AcceptsTouches()) return;
    isHeld = true;
    changedAt = Time::RealNow();
    onPointerDown.Emit();
}

void Button::OnRelease(bool isClick) {
    if (!isHeld) return;
    isHeld = false;
    changedAt = Time::RealNow();
    // Checked again, since the button may have been disabled while held.
    if (!isClick || !AcceptsTouches()) return;
    if (clickSound) gameObject.GetOrAdd<AudioSource>().PlayOneShot(clickSound);
    onClick.Emit();
}

}  // namespace engine
