#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Image;
class RectTransform;

namespace tween {

/// For `tween::Kill`, the target of these two is the rectangle's Transform.
Tween AnchoredMove(Owner owner, RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredMove(Owner owner, RectTransform& rect, Axis axis, float to, float seconds);
Tween FillAmount(Owner owner, Image& image, float to, float seconds);

}  // namespace tween
}  // namespace engine
