/*
 * Moves single edges of a rectangle, works out sizes and aligned positions, and subscribes actions
 * to button notices. Each edge setter writes both offsets back, repeating the values that must
 * stay.
 */
#include "foundation/util/UiExtensions.h"

namespace vorrkal::Extensions {

void SetLeft(RectTransform& rect, float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); }
// OffsetMax grows outwards, so the right and top insets are negated: 20 is stored as -20.
void SetRight(RectTransform& rect, float right) { rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y}); }
void SetTop(RectTransform& rect, float top) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top}); }
void SetBottom(RectTransform& rect, float bottom) { rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax()); }

Vec2 GetProperSize(const RectTransform& rect) { return rect.Size() == Vec2{} ? rect.PreferredSize() : rect.Size(); }

Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const auto centerInParent = [parent = to.transform.Parent()](const RectTransform& rect) {
        const Vec3 center(rect.WorldRect().Center(), 0);
        return Vec2(parent ? parent->InverseTransformPoint(center) : center);
    };
    // Both centres are measured in the space of the parent of `to`, so their difference is the
    // move it needs: centres at 50 and 20 with an anchored position of 5 give 35.
    return to.AnchoredPosition() + centerInParent(from) - centerInParent(to);
}

void AddEventToUIEventTrigger(Button& trigger, EventTriggerType type, Owner owner, std::function<void()> action) {
    auto& notices = type == EventTriggerType::PointerDown ? trigger.onPointerDown : trigger.onClick;
    if (action) notices.Subscribe(owner, std::move(action));
}

}  // namespace vorrkal::Extensions
