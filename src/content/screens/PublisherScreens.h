#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

/// What the publisher SDK lays over the game. Each takes a root of its own, which outlives the scene.
namespace vorrkal {

/// Canvas pixels along the bottom edge that the banner covers.
inline constexpr float kBannerHeight = 110;

void BuildLocalAds(GameObject& root);
void BuildSettingsView(GameObject& root);

}  // namespace vorrkal
