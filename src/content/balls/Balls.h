#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Gives the ball registry its trails, models and effects.
void InstallBalls();
/// The pools, the ball factory and controller, and the shadows. Add them after the start-up objects.
void AddBalls(GameObject& root);

}  // namespace vorrkal
