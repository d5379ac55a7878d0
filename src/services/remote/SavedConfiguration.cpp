/*
 * Edits the saved configuration as two parallel lists, `keys` and `values`, where equal positions
 * belong together, and starts from the empty configuration when no file can be read.
 */
#include "services/remote/SavedConfiguration.h"

#include "engine/storage/Files.h"
#include "engine/text/Json.h"
#include "foundation/Engine.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {

void AddToSavedConfiguration(const std::filesystem::path& dataDir, const std::string& key, const std::string& value) {
    const auto file = dataDir / QuillbexConstants::REMOTE_CONFIG_FILE;
    Json configuration = Json::Parse(ReadFile(file).value_or(RemoteConfig::kEmptyConfiguration));
    const auto& oldKeys = configuration["data"]["keys"].Items();
    const auto& oldValues = configuration["data"]["values"].Items();
    Json keys, values;
    // Stops at the shorter list, so an entry without its partner is dropped. Setting a to 9 in
    // keys a, b, a with values 1, 2, 3 leaves b, a with 2, 9: old duplicates go and the new pair
    // comes last.
    for (size_t i = 0; i < std::min(oldKeys.size(), oldValues.size()); ++i) {
        if (oldKeys[i].As<std::string>() == key) continue;
        keys.Add(oldKeys[i]);
        values.Add(oldValues[i]);
    }
    configuration.Set("data", Json::Object().Set("keys", keys.Add(key)).Set("values", values.Add(value)));
    WriteFile(file, configuration.Dump());
}

}  // namespace vorrkal
