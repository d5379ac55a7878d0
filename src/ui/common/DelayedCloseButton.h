#pragma once

#include "engine/Core.h"
#include "engine/canvas/Button.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

/// The button that declines an offer, which appears only after the remote delay. It is a member of the screen.
class DelayedCloseButton {
public:
    Ref<Button> button;

    /// Hides it now, and shows it after the delay, in real time.
    void ShowLater(std::function<void()> onShown = {}) {
        SetVisible(false);
        reveal = tween::DelayedCall(button, RemoteValues::GetVisibleTimeForCloseButton(), [shown = button, onShown] {
            shown->gameObject.SetActive(true);
            if (onShown) onShown();
        });
    }
    /// At once, and for good.
    void SetVisible(bool isVisible) {
        reveal.Kill();
        button->gameObject.SetActive(isVisible);
    }

private:
    Tween reveal;
};

}  // namespace vorrkal
