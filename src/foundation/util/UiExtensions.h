#pragma once

#include "engine/canvas/Button.h"
#include "foundation/Engine.h"

namespace vorrkal::Extensions {

// Each sets the distance of one edge from its anchor, inwards.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

/// The rectangle's size, or the one its text or layout prefers while it has none.
Vec2 GetProperSize(const RectTransform& rect);
/// The anchored position that puts the centre of `to` on the centre of `from`.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

enum class EventTriggerType { PointerDown, PointerClick };
void AddEventToUIEventTrigger(Button& trigger, EventTriggerType type, Owner owner, std::function<void()> action);

}  // namespace vorrkal::Extensions
