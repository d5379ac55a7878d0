#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vorrkal {

/// Who wanted a screen: the player, or the game.
enum class OpenType : uint8_t { self_open, forced_open };

constexpr const char* NameOf(OpenType type) { return type == OpenType::self_open ? "self_open" : "forced_open"; }

using OpenParameters = std::map<std::string, std::string>;

}  // namespace vorrkal
