/*
 * Remembers where a touch began inside the area and, when it is lifted, turns the movement into
 * one of four directions.
 */
#include "ui/common/UISwipeDetector.h"

#include "engine/input/Input.h"

namespace vorrkal {

void UISwipeDetector::OnUpdate() {
    const std::vector<Finger>& fingers = Input::Instance().Fingers();
    if (fingers.empty()) return;
    const Finger finger = fingers.front();
    if (finger.age == 0 && swipeArea && swipeArea->ContainsScreenPoint(finger.startPosition))
        swipeStartPos = finger.startPosition;
    if (finger.phase != TouchPhase::Up) return;
    // Taking the start also clears it, so each press reports at most once, and one that began
    // outside reports nothing.
    if (const auto start = std::exchange(swipeStartPos, {})) Report(finger.position - *start);
}

void UISwipeDetector::Report(Vec2 movement) {
    using enum SwipeDetectorDirection;
    // In the order of the enum, whose value is the index.
    constexpr const char* kNames[] = {"Up", "Right", "Down", "Left"};
    if (glm::length(movement) <= swipeThreshold) return;
    // A tie counts as vertical: (40, 40) is about 57 long, passes a threshold of 50 and reports
    // Up.
    const bool isHorizontal = std::abs(movement.x) > std::abs(movement.y);
    const SwipeDetectorDirection direction =
        isHorizontal ? (movement.x > 0 ? Right : Left) : (movement.y > 0 ? Up : Down);
    log::Info(std::string(kNames[int(direction)]) + " swipe detected");
    OnSwipe.Emit(direction);
}

}  // namespace vorrkal
