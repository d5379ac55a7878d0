#pragma once

namespace engine {}

/// The game uses the engine's names without their prefix.
namespace vorrkal {
using namespace engine;
}
