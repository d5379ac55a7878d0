/*
 * Measures renderers, animations and screen positions from the present state of the objects passed
 * in, and changes none of them.
 */
#include "foundation/util/ModelExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vorrkal::Extensions {

Bounds GetBounds(const std::vector<MeshRenderer*>& renderers) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        Bounds box = renderer->mesh->bounds;
        // A mirrored object has a negative scale, which would turn the extents negative without
        // abs.
        box.extents *= glm::abs(renderer->transform.WorldScale());
        // The first box seeds the result; starting from a zero box would pull the world origin
        // into it.
        if (!all) all = box;
        all->Encapsulate(box);
    }
    return all.value_or(Bounds{});
}

float GetAnimationLength(const Animator& animator, std::string_view animationName) {
    return animator.HasState(animationName) ? animator.ClipLength(animationName) : 0;
}

bool IsAnimationPlaying(const Animator& animator, std::string_view animationName) {
    return animator.CurrentState() == animationName && !animator.IsFading() &&
           GetAnimationLength(animator, animationName) > animator.NormalizedTime();
}

Vec3 GetObjectWorldPositionToCanvasPosition(const Camera& worldCamera, const Transform& objectTransform) {
    // Narrowing to Vec2 drops the depth that the projection returns in z.
    return {Vec2(worldCamera.WorldToScreenPoint(objectTransform.Position())), 0};
}

bool IsWorldPositionOnScreen(Vec3 position, const Camera& camera, float offset) {
    const Vec3 point = camera.WorldToViewportPoint(position);
    // A point behind the camera can still project into the view, hence the depth test. An offset
    // of 0.1 accepts x and y between 0.1 and 0.9, edges excluded.
    return point.z > 0 && std::min(point.x, point.y) > offset && std::max(point.x, point.y) < 1 - offset;
}

}  // namespace vorrkal::Extensions
