#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

/// The recipes of burst items that other items hold inside them.
namespace vorrkal {

void BuildMultiplierBall(GameObject& root);
/// Its origin is at the height of a ball's centre, where the magnet keeps it.
void BuildSpecialBall(GameObject& root);

}  // namespace vorrkal
