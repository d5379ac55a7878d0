#pragma once

#include <filesystem>
#include <string>

namespace vorrkal {

/// Adds a setting to the remote configuration saved in a data folder, or replaces it, for the next start to apply.
/// It needs no application. Throws when the saved copy is malformed or cannot be written.
void AddToSavedConfiguration(const std::filesystem::path& dataDir, const std::string& key, const std::string& value);

}  // namespace vorrkal
