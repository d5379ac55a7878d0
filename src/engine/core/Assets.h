#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where a shipped file such as "levels/1.json" lies, whatever the working directory.
std::filesystem::path AssetPath(std::string_view name);
/// Throws, naming the file, when it cannot be read.
std::string ReadAsset(std::string_view name);

}  // namespace engine
