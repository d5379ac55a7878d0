#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The publisher SDK starts here, and then loads the game scene.
void BuildLoaderScene(GameObject& root);
/// Loaded anew for every level.
void BuildGameScene(GameObject& root);

}  // namespace vorrkal
