/*
 * Swings the mark between 25 and -25 degrees in an endless loop while it is on; each call first
 * kills the previous loop, so two never run together.
 */
#include "ui/common/WarningIcon.h"

namespace vorrkal {

void WarningIcon::ControlIcon(bool isActive) {
    wiggle.Kill();
    gameObject.SetActive(isActive);
    if (!isActive) return;
    const auto turnTo = [this](float degrees) {
        return tween::LocalRotate(this, transform, {0, 0, degrees}, 0.2f).SetEase(Ease::Linear);
    };
    wiggle = tween::NewSequence(this).Append(turnTo(25)).Append(turnTo(-25)).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace vorrkal
