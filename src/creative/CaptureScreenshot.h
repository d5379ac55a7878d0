#pragma once

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/video/ClipPlayer.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Pictures of one camera with a transparent background, for promotional art.
struct CaptureScreenshot {
    /// One render over a clear background. True once the file is written.
    static bool SimpleCaptureTransparentScreenshot(const Camera& camera, int width, int height,
                                                   const std::filesystem::path& path);
    /// Two renders, over black and over white, from which partial transparency is recovered.
    static bool CaptureTransparentScreenshot(const Camera& camera, int width, int height,
                                             const std::filesystem::path& path);
    /// The colour and alpha of a pixel seen as `overBlack` on black and as `overWhite` on white.
    static Color Unmix(Color overBlack, Color overWhite);
};

/// Writes a transparent snapshot of the balls alone, seen by the main camera, into the data folder's "Screenshots".
class TakeSnapshot : public Component {
public:
    static constexpr int kSize = 1024;
    bool UseSimple = false;

    /// The file written, or empty when there was none to write.
    std::filesystem::path TakeImage();
};

/// Plays its clip once, and at the end pauses on the last frame and sets the animator's trigger "out".
class VideoPlayerController : public Component {
public:
    Ref<ClipPlayer> videoPlayer;
    Ref<Animator> animator;

    void EndReached(ClipPlayer& player);

private:
    void OnStart() override;
};

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

/// Whether the screen is a tablet's: larger than 6.5 inches, and less than twice as long as it is wide.
struct DeviceTypeManager {
    /// 0 when the screen does not report its dots per inch.
    static float DeviceDiagonalSizeInInches();
    static ENUM_Device_Type GetDeviceType();
    static ENUM_Device_Type TypeOf(int width, int height, float dpi);
    /// 0 for a dpi of 0 or below.
    static float DiagonalInches(int width, int height, float dpi);
};

}  // namespace vorrkal
