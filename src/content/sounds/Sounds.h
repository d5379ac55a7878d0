#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The scene's `SFXPlayer`, with every clip.
void AddSounds(GameObject& root);

}  // namespace vorrkal
