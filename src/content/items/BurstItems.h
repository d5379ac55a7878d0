#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

/// The recipes of burst items that other items hold inside them.
namespace vorrkal {

void BuildMultiplierBall(GameObject& root);
/// Its origin is at the height of a ball's centre, where the magnet keeps it.
void BuildSpecialBall(GameObject& root);

/// The stone golem's parts, which its clips turn. Pairs are the left, then the right.
struct GolemBody {
    Transform* trunk = nullptr;
    std::array<Transform*, 2> arms{}, legs{};
};
/// A stone golem about 4.3 tall, standing on y = 0 and looking along +Z, with a gem on its back as on its chest.
GolemBody AddGolemBody(GameObject& parent);

}  // namespace vorrkal
