#include "engine/render/detail/FramePainter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Shaders count seconds in floats, which turn coarse after some hours.
constexpr double kShaderClockPeriod = 3600;

CameraView CanvasView() {
    const Vec2 size = Screen::Instance().CanvasSize();
    return {.viewProjection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1e5f, 1e5f),
            .right = kRight,
            .up = kUp,
            .forward = kForward,
            .size = Screen::Instance().Size(),
            .fogStart = 1e6f,
            .fogEnd = 2e6f,
            .isOrthographic = true,
            .isCanvas = true};
}

}  // namespace

FramePainter::FramePainter() {
    RenderPasses::Instance().overlay.emplace(RenderPasses::kCanvasOrder + 1, [this] { PaintCanvasParticles(); });
}

gl::Target& FramePainter::Paint() {
    PaintFrame();
    // Only drawing a frame tells which portraits it shows.
    const auto missing = std::exchange(gl::TextureStorage::MissingPortraits(), {});
    for (const auto& texture : missing) PaintPortrait(*texture);
    if (!missing.empty()) PaintFrame();
    return frame;
}

Bitmap FramePainter::PaintOnce(const Camera& camera, Vec2 size, Color background) {
    const TexturePtr target = Texture::RenderTarget(int(size.x), int(size.y));
    gl::Target& destination = gl::TextureStorage::Of(*target).target;
    list.Build(camera.View(size));
    PaintList(background, destination);
    return destination.Read();
}

void FramePainter::PaintPortrait(const Texture& texture) {
    list.Build(*texture.portrait, texture.Size());
    PaintList(Color{0, 0, 0, 0}, gl::TextureStorage::Of(texture).target);
}

void FramePainter::PaintFrame() {
    gl::DrawCalls() = 0;
    for (const Camera* camera : Camera::Enabled())
        if (camera->targetTexture) PaintIntoTexture(*camera);

    const Vec2 size = Screen::Instance().Size();
    if (const Camera* camera = Camera::Main()) {
        PaintCamera(*camera, size, frame);
    } else {
        frame.Bind(size);
        gl::Clear({0, 0, 0});
    }
    for (const auto& [order, pass] : RenderPasses::Instance().overlay) {
        frame.Bind(size);
        gl::ResetState(false);
        Guard(pass);
    }
}

void FramePainter::PaintCamera(const Camera& camera, Vec2 size, gl::Target& destination) {
    list.Build(camera.View(size));
    PaintList(camera.background, destination);
}

void FramePainter::PaintList(std::optional<Color> background, gl::Target& destination) {
    gl::Target& scratch = &destination == &frame ? screenScratch : textureScratch;
    scratch.Bind(list.View().size, std::max(RenderSettings::Instance().antiAliasing, 1));
    world.Paint(list, background, float(std::fmod(Time::Now(), kShaderClockPeriod)));
    scratch.CopyTo(destination);
}

void FramePainter::PaintIntoTexture(const Camera& camera) {
    gl::TextureStorage& storage = gl::TextureStorage::Of(*camera.targetTexture);
    PaintCamera(camera, camera.targetTexture->Size(), storage.target);
    storage.viewProjection = list.View().viewProjection;
}

void FramePainter::PaintCanvasParticles() {
    list.Build(CanvasView());
    world.PaintSprites(list);
}

}  // namespace engine
