#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Camera;
class MeshRenderer;
class Transform;
}  // namespace engine

/// Helpers for models, their animations and the cameras that see them.
namespace vorrkal::Extensions {

/// Around the meshes' own boxes, each scaled about its centre by its object's world scale; all zero for none.
Bounds GetBounds(const std::vector<MeshRenderer*>& renderers);

/// 0 when there is no such clip.
float GetAnimationLength(const Animator& animator, std::string_view animationName);
bool IsAnimationPlaying(const Animator& animator, std::string_view animationName);

/// The point of the canvas, whose world space is the screen's, that lies over the object.
Vec3 GetObjectWorldPositionToCanvasPosition(const Camera& worldCamera, const Transform& objectTransform);
/// `offset` is a margin, as a fraction of the view.
bool IsWorldPositionOnScreen(Vec3 position, const Camera& camera, float offset);

}  // namespace vorrkal::Extensions
