/*
 * Finds assets in a share folder beside the one that holds the executable, whatever the working
 * directory, and reads them whole.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path AssetPath(std::string_view name) {
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vorrkal";
    return folder / name;
}

std::string ReadAsset(std::string_view name) {
    // Binary, so that the bytes arrive unchanged.
    std::ifstream file(AssetPath(name), std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + AssetPath(name).string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace engine
