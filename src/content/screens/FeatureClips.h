#pragma once

#include "engine/video/ClipPlayer.h"

namespace vorrkal {

/// The short clips of the feature introductions: a stretch of road seen from above, drawn frame by frame, on which a
/// ball meets the item. Each clip lasts three seconds.
enum class FeatureScene { Lava, Jelly, FishTrap, MultiplierBall, Magnet };

engine::VideoClipPtr MakeFeatureClip(FeatureScene scene);

}  // namespace vorrkal
