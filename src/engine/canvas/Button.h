#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Subject.h"

namespace engine {

struct Finger;

/// A rectangle that fingers land on. The topmost one takes the touch, which then counts as over the UI; alone, it is a
/// blocker. A disabled one still blocks, but does not react.
class TouchArea : public UiComponent {
public:
    bool raycastTarget = true;  ///< When false, fingers pass through.

private:
    friend class TouchRouter;

    virtual void OnPress(const Finger&) {}
    /// Follows every press. It is a click when the finger lifted on this area and started no drag.
    virtual void OnRelease(bool /*isClick*/) {}
    /// Asked of the pressed area, then of those above it, once a finger has clearly moved. One that agrees gets the
    /// rest.
    virtual bool BeginDrag(const Finger&) { return false; }
    virtual void OnDrag(const Finger&) {}
    virtual void OnEndDrag() {}
};

class Button : public TouchArea {
public:
    Subject<> onClick;
    Subject<> onPointerDown;
    bool interactable = true;
    AudioClip clickSound;

    /// How its branch is drawn; the Transform is left alone, free for tweens.
    bool squashes = true;
    bool greysOut = true;  ///< While it is not interactable.

    bool AcceptsTouches() const { return interactable && IsActiveAndEnabled(); }
    /// 1 while held; after the release it springs back through 0.
    float PressDepth() const;

private:
    void OnPress(const Finger& finger) override;
    void OnRelease(bool isClick) override;

    bool isHeld = false;
    double changedAt = -1;
};

}  // namespace engine
