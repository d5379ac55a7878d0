/*
 * Keeps the list of enabled cameras and turns a camera's transform and lens into the view that
 * drawing and culling use. Extents are worked out at distance 1, then widened for the top inset.
 * View builds them into a matrix, while WorldToViewportPoint applies the same extents and share by
 * hand, so a change to one must be made in the other or points drift from the picture. Cameras are
 * listed in the order they were enabled, which decides the main one.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Width over height, 0.5625. Narrower screens get a taller view.
constexpr float kCanvasAspect = 9.f / 16;

struct Cameras {
    std::vector<Camera*> enabled;
};

// A point is in view when each of x, y and z lies between -w and w in clip space. Row 3 plus an
// axis row gives the lower bound, row 3 minus it the upper, so i / 2 picks the axis and i % 2 the
// side. GLM stores columns, hence the transpose.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    std::array<Vec4, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        planes[i] = plane / Length(plane);
    }
    return planes;
}

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find(Enabled(), nullptr, &Camera::targetTexture);
    return found == Enabled().end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::Enabled() { return App().Service<Cameras>().enabled; }
void Camera::OnEnable() { App().Service<Cameras>().enabled.push_back(this); }
void Camera::OnDisable() { std::erase(App().Service<Cameras>().enabled, this); }

Vec2 Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Instance().Size(); }

Vec2 Camera::HalfExtent(Vec2 pixels) const {
    const float aspect = pixels.x / pixels.y;
    const float height = orthographicSize > 0 ? orthographicSize : std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
    return Vec2{aspect, 1} * height * (targetTexture ? 1 : std::max(1.f, kCanvasAspect / aspect));
}

// The inset counts for at most half the canvas, so the share stays at 0.5 or more and can be
// divided by.
float Camera::ShareBelowInset() const {
    return targetTexture ? 1 : 1 - Clamp(topInset / Screen::Instance().CanvasSize().y, 0, 0.5f);
}

CameraView Camera::View() const { return View(TargetSize()); }

CameraView Camera::View(Vec2 pixels) const {
    const RenderSettings& settings = RenderSettings::Instance();
    // The view that fills the target is shown in the part below the inset, and the inset sees beyond its top.
    const float share = ShareBelowInset();
    const Vec2 half = HalfExtent(pixels);
    // With a share of 0.8 and half.y of 1, the bottom is -1 and the top 1.5: the lower 2 of 2.5
    // units are the normal view. The sides widen by the same factor, which keeps the proportions.
    const float left = -half.x / share, bottom = -half.y, top = bottom + 2 * half.y / share;
    // The part below the inset shows 2 * half.y units, so 1600 pixels at a share of 0.8 and half.y
    // of 1 give 640 pixels a unit. With a background, fog starts at the far plane, beyond all that
    // is drawn.
    CameraView view{.position = transform.Position(),
                    .right = transform.Right(),
                    .up = transform.Up(),
                    .forward = transform.Forward(),
                    .size = pixels,
                    .pixelsPerUnit = pixels.y * share / 2 / half.y,
                    .fogStart = background ? farClip : settings.fogStart,
                    .fogEnd = background ? farClip * 2 : settings.fogEnd,
                    .isOrthographic = orthographicSize > 0,
                    .isScreen = !targetTexture,
                    .cullingMask = cullingMask,
                    .layerCullDistances = layerCullDistances};
    // The bounds hold at distance 1, but a frustum takes them on the near plane, so they are
    // multiplied by `nearClip`.
    const Mat4 projection = view.isOrthographic ? glm::orthoLH_NO(left, -left, bottom, top, nearClip, farClip)
                                                // This one takes an uneven pair of vertical bounds the other way round.
                                                : glm::frustumLH_NO(left * nearClip, -left * nearClip, -top * nearClip,
                                                                    -bottom * nearClip, nearClip, farClip);
    // The inverse of the camera's pose: move by -position first, then turn back. The object's
    // scale plays no part.
    view.viewProjection =
        projection * glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -view.position);
    view.planes = FrustumPlanes(view.viewProjection);
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform.InverseTransformDirection(world - transform.Position());
    // Perspective divides by depth, kept away from zero. Behind the camera the depth stays
    // negative and mirrors x and y, so callers have to look at z before using the point.
    const float spread = orthographicSize > 0 ? 1 : std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    const Vec2 view = Vec2(local) / (HalfExtent(TargetSize()) * spread);  // From -1 to 1 across the view.
    const float share = ShareBelowInset();
    // The normal view fills the lower share of the height: with a share of 0.8 its centre is at y
    // = 0.4 and its top at 0.8.
    return {0.5f + view.x / 2 * share, (view.y + 1) / 2 * share, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Instance().CanvasSize(), 1);
}

}  // namespace engine
