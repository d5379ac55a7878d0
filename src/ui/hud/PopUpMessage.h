#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Springs a message up, holds it for that much real time, then shrinks and hides it. `tween` always names the step
/// that is running, in place of the one it named before; it must be a member of `owner`.
inline void PopUpMessage(const Object& owner, Transform& message, float holdSeconds, Tween& tween) {
    constexpr float kSmall = 0.1f;
    const auto shrink = [&] {
        tween = tween::Scale(owner, message, kSmall, 0.2f).SetEase(Ease::InSine).OnComplete([&] {
            message.gameObject.SetActive(false);
        });
    };
    tween.Kill();
    message.gameObject.SetActive(true);
    message.SetLocalScale(kSmall);
    tween = tween::Scale(owner, message, 1.f, 0.5f).SetEase(Ease::OutElastic).OnComplete([&, holdSeconds, shrink] {
        tween = tween::DelayedCall({owner, message}, holdSeconds, shrink);
    });
}

}  // namespace vorrkal
