/*
 * Builds tweens for UI values by giving `To` a getter, a setter and an end value. The lambdas hold
 * plain references, so they must not run once the object is gone.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Image.h"

namespace engine::tween {

Tween AnchoredMove(Owner owner, RectTransform& rect, Vec2 to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 now) { rect.SetAnchoredPosition(now); };
    return To<Vec2>({owner, Lease(rect)}, get, set, to, seconds).SetTarget(rect.transform);
}

Tween AnchoredMove(Owner owner, RectTransform& rect, Axis axis, float to, float seconds) {
    // One coordinate is read and written, so tweens on X and Y can run side by side.
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis == X ? 0 : 1]; };
    const auto set = [&rect, axis](float now) { axis == X ? rect.SetAnchoredX(now) : rect.SetAnchoredY(now); };
    return To<float>({owner, Lease(rect)}, get, set, to, seconds).SetTarget(rect.transform);
}

Tween FillAmount(Owner owner, Image& image, float to, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float now) { image.SetFillAmount(now); };
    // The target is the image itself, not its Transform, which matters when killing by target.
    return To<float>({owner, Lease(image)}, get, set, to, seconds).SetTarget(image);
}

}  // namespace engine::tween
