/*
 * Follows each finger from landing to lifting and tells the touch areas about it. A gesture starts
 * as a press and can turn into a drag once, after which it no longer counts as a click. The
 * gestures, kept by finger, also show which areas are in use.
 */
#include "engine/canvas/detail/TouchRouter.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 24;  ///< Canvas pixels. Much lower, and a shaky tap in a list is lost.

}  // namespace

TouchRouter::TouchRouter() {
    Input::Instance().overGuiTest = [](Vec2 point) { return TopHit(point) != nullptr; };
    Input::Instance().onAnyTouch.Subscribe(this, [this](const Finger& finger) {
        if (finger.phase == TouchPhase::Down) return Press(finger);
        const auto gesture = gestures.find(finger.id);
        if (gesture == gestures.end()) return;
        if (finger.phase == TouchPhase::Move) return Move(gesture->second, finger);
        // Taken out of the map first, so the area already counts as free while its callbacks run.
        Lift(gestures.extract(gesture).mapped(), finger);
    });
}

void TouchRouter::Press(const Finger& finger) {
    TouchArea* area = finger.isOverGui ? TopHit(finger.position) : nullptr;
    // An area serves one finger at a time; a second one that lands on it is ignored until it lands
    // again.
    if (!area || IsTaken(area)) return;
    gestures[finger.id] = {.pressed = area};
    area->OnPress(finger);
}

void TouchRouter::Move(Gesture& gesture, const Finger& finger) {
    if (gesture.pressed && glm::distance(finger.position, finger.startPosition) > kDragThreshold) {
        // Offers the drag to the pressed area and then to those above it, until one accepts. If
        // none does, the press stays and the next move tries again.
        for (Transform* above = &gesture.pressed->transform; above && !gesture.dragged; above = above->Parent()) {
            auto* area = above->gameObject.GetComponent<TouchArea>();
            if (!area || !area->IsActiveAndEnabled() || (gesture.pressed != area && IsTaken(area))) continue;
            if (area->BeginDrag(finger)) gesture.dragged = area;
        }
        if (gesture.dragged) std::exchange(gesture.pressed, nullptr)->OnRelease(false);
    }
    if (gesture.dragged && gesture.dragged->IsActiveAndEnabled()) gesture.dragged->OnDrag(finger);
}

void TouchRouter::Lift(Gesture gesture, const Finger& finger) {
    if (gesture.dragged) gesture.dragged->OnEndDrag();
    // A click needs the finger to go up over the area it pressed.
    if (gesture.pressed)
        gesture.pressed->OnRelease(finger.phase == TouchPhase::Up && gesture.pressed == TopHit(finger.position));
}

bool TouchRouter::IsTaken(const TouchArea* area) const {
    return std::ranges::any_of(
        gestures, [&](const auto& entry) { return entry.second.pressed == area || entry.second.dragged == area; });
}

}  // namespace engine
