#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kCanvasAspect = 9.f / 16;

struct Cameras {
    std::vector<Camera*> enabled;
};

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

float Camera::CentreDrop() const {
    return targetTexture ? 0 : Clamp(topInset / Screen::Instance().CanvasSize().y, 0, 0.5f);
}

CameraView Camera::View() const { return View(TargetSize()); }

CameraView Camera::View(Vec2 pixels) const {
    const RenderSettings& settings = RenderSettings::Instance();
    const Vec2 half = HalfExtent(pixels), near = half * nearClip;
    const float drop =
        2 * CentreDrop() * half.y;  // At distance 1, from the middle of the target to the centre of view.
    CameraView view{.position = transform.Position(),
                    .right = transform.Right(),
                    .up = transform.Up(),
                    .forward = transform.Forward(),
                    .size = pixels,
                    .pixelsPerUnit = pixels.y / 2 / half.y,
                    .fogStart = background ? farClip : settings.fogStart,
                    .fogEnd = background ? farClip * 2 : settings.fogEnd,
                    .isOrthographic = orthographicSize > 0,
                    .isScreen = !targetTexture,
                    .cullingMask = cullingMask,
                    .layerCullDistances = layerCullDistances};
    const Mat4 projection = view.isOrthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y - drop, half.y - drop, nearClip, farClip)
                                : glm::frustumLH_NO(-near.x, near.x, (-half.y - drop) * nearClip,
                                                    (half.y - drop) * nearClip, nearClip, farClip);
    view.viewProjection =
        projection * glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -view.position);
    view.planes = FrustumPlanes(view.viewProjection);
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform.InverseTransformDirection(world - transform.Position());
    const float spread = orthographicSize > 0 ? 1 : std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    const Vec2 viewport = Vec2(local) / (HalfExtent(TargetSize()) * spread) / 2.f + 0.5f;
    return {viewport - Vec2{0, CentreDrop()}, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Instance().CanvasSize(), 1);
}

}  // namespace engine
