#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal::playtest {

/// The level, the balance, the live balls and the open popup. It can be asked in any scene.
Json GameState();

}  // namespace vorrkal::playtest
