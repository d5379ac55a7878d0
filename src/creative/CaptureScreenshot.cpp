/*
 * Renders a camera to PNG files with a transparent background, and holds two small helpers: one
 * sets off an animator when a clip ends, the other sorts screens into phones and tablets.
 * `TakeImage` narrows the main camera to the player layer and picks the single or the double
 * render. Both renders end in `Write`, whose result decides whether a path is returned.
 */
#include "creative/CaptureScreenshot.h"

#include <fmt/chrono.h>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/video/ClipPlayer.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

// Turns a failed save into a logged warning and false. The renders happen before this call, so
// their exceptions still pass through to the caller.
bool Write(const Bitmap& picture, const std::filesystem::path& path) {
    try {
        picture.SavePng(path);
        return true;
    } catch (const std::exception& error) {
        log::Warning(fmt::format("The snapshot {} could not be written: {}", path.string(), error.what()));
        return false;
    }
}

std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    // The part of the second, 0 to 999, keeps two snapshots within one second from sharing a file
    // name.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y-%m-%d_%H-%M-%S}-{:03}", fmt::localtime(std::chrono::system_clock::to_time_t(now)), millis);
}

}  // namespace

// A pixel of colour c and opacity a shows c * a on black and c * a + 1 - a on white, so the
// difference gives a, and red alone is enough to find it. Red 0.3 on black and 0.7 on white give
// alpha 0.6 and red 0.3 / 0.6 = 0.5.
Color CaptureScreenshot::Unmix(Color overBlack, Color overWhite) {
    const float alpha = overBlack.r - overWhite.r + 1;
    // Bare background is 0 on black and 1 on white, which gives alpha 0 and would divide by zero
    // below.
    if (alpha <= 0) return {0, 0, 0, 0};
    return {overBlack.r / alpha, overBlack.g / alpha, overBlack.b / alpha, alpha};
}

bool CaptureScreenshot::SimpleCaptureTransparentScreenshot(const Camera& camera, int width, int height,
                                                           const std::filesystem::path& path) {
    return Write(RenderCamera(camera, width, height, {0, 0, 0, 0}), path);
}

bool CaptureScreenshot::CaptureTransparentScreenshot(const Camera& camera, int width, int height,
                                                     const std::filesystem::path& path) {
    const Bitmap black = RenderCamera(camera, width, height, {0, 0, 0, 1});
    const Bitmap white = RenderCamera(camera, width, height, {1, 1, 1, 1});
    Bitmap result(black.width, black.height);
    for (int y = 0; y < black.height; ++y) {
        for (int x = 0; x < black.width; ++x) result.SetPixel(x, y, Unmix(black.Pixel(x, y), white.Pixel(x, y)));
    }
    return Write(result, path);
}

std::filesystem::path TakeSnapshot::TakeImage() {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    const std::filesystem::path folder = App().DataDir() / "Screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        log::Warning(fmt::format("The folder {} could not be made: {}", folder.string(), error.message()));
        return {};
    }
    const std::filesystem::path path = folder / fmt::format("capture_{}.png", TimeStamp());
    // The balls alone, and the camera as it was afterwards, even when drawing fails.
    struct MaskKeeper {
        Camera& camera;
        // Filled by the `std::exchange` below, which in the same step leaves the camera with the
        // player layer alone.
        LayerMask before;
        ~MaskKeeper() { camera.cullingMask = before; }
    } keeper{*camera, std::exchange(camera->cullingMask, LayerBit(layer::kPlayer))};
    const bool written = UseSimple ? CaptureScreenshot::SimpleCaptureTransparentScreenshot(*camera, kSize, kSize, path)
                                   : CaptureScreenshot::CaptureTransparentScreenshot(*camera, kSize, kSize, path);
    return written ? path : std::filesystem::path{};
}

void VideoPlayerController::OnStart() {
    videoPlayer->isLooping = false;
    videoPlayer->loopPointReached.Subscribe(this, [this](ClipPlayer& player) { EndReached(player); });
}

void VideoPlayerController::EndReached(ClipPlayer& player) {
    player.Pause();
    if (animator) animator->SetTrigger("out");
}

float DeviceTypeManager::DeviceDiagonalSizeInInches() {
    const Screen& screen = Screen::Instance();
    return DiagonalInches(screen.width, screen.height, screen.dpi);
}

float DeviceTypeManager::DiagonalInches(int width, int height, float dpi) {
    return dpi > 0 ? std::hypot(float(width) / dpi, float(height) / dpi) : 0;
}

ENUM_Device_Type DeviceTypeManager::GetDeviceType() {
    const Screen& screen = Screen::Instance();
    return TypeOf(screen.width, screen.height, screen.dpi);
}

ENUM_Device_Type DeviceTypeManager::TypeOf(int width, int height, float dpi) {
    // Without a dpi the size is unknown, and the screen is taken for a phone's.
    const float inches = DiagonalInches(width, height, dpi);
    // Whole-number division: 2048 by 1536 gives 1 and 2400 by 1080 gives 2, so only a screen at
    // least twice as long as wide is a phone by shape. The least value of 1 avoids dividing by
    // zero.
    const int longer = std::max(width, height), shorter = std::max(std::min(width, height), 1);
    return longer / shorter > 1 || inches <= 6.5f ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

}  // namespace vorrkal
