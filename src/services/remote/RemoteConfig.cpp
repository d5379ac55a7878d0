/*
 * Holds the remote settings as text in one map and converts them only when they are read. Init
 * hands a configuration to Apply, which pairs "keys" with "values" by position and writes them
 * into that map. The five typed getters share Read, which looks the text up with Find and parses
 * it, while Get returns the text unparsed. Find also notes the key in askedKeys, so even a const
 * read leaves a trace there.
 */
#include "services/remote/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Json.h"
#include "foundation/BadValues.h"
#include "foundation/Engine.h"

namespace vorrkal {

RemoteConfig& RemoteConfig::GetInstance() { return App().Service<RemoteConfig>(); }

void RemoteConfig::Init(std::string_view json) {
    try {
        Apply(json);
    } catch (const FormatError& error) {
        log::Warning(fmt::format("The remote configuration is malformed: {}", error.what()));
    }
}

// Writes as it walks, with no rollback. With keys a and b but the one value 1, a is set, b throws,
// and Init logs it while a stays. Values beyond the last key are ignored.
void RemoteConfig::Apply(std::string_view json) {
    const Json configuration = Json::Parse(json);
    // The label is taken before "data" is checked, so a text that parses but lacks "data" still
    // changes it.
    userTag = configuration.Get("tag", "NO_TAG");
    const Json& data = configuration["data"];
    if (data.IsNull()) configuration.Fail("\"data\" is missing");
    if (data["keys"].IsNull()) data.Fail("\"keys\" is missing");
    const auto& values = data["values"].Items();
    for (size_t i = 0; const Json& keyJson : data["keys"].Items()) {
        const auto key = keyJson.As<std::string>();
        if (i == values.size()) keyJson.Fail(fmt::format("\"{}\" has no value", key));
        const Json& value = values[i++];
        if (value.IsNull()) {
            // A null removes what an earlier configuration or Set stored, so reads of the key give
            // their fallback again. Keys that the text leaves out keep their value.
            variables.erase(key);
        } else {
            // Numbers and switches are stored as their JSON text, 5 as "5", because the getters
            // parse text.
            Set(key, value.IsNumber() || value.IsBool() ? value.Dump() : value.As<std::string>());
        }
    }
}

void RemoteConfig::Set(std::string_view key, std::string_view value) { variables[std::string(key)] = value; }

const std::string* RemoteConfig::Find(std::string_view key) const {
    // The lookup works on the view itself, so a string is built only the first time a key is
    // asked.
    if (!askedKeys.contains(key)) askedKeys.emplace(key);
    const auto found = variables.find(key);
    return found == variables.end() ? nullptr : &found->second;
}

// A missing key gives the fallback silently; only a text that does not parse is reported.
template <class T, class Parse>
T RemoteConfig::Read(std::string_view key, T fallback, Parse parse) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    if (auto value = parse(*text)) return *value;
    ReportBadValue(key, fmt::format("\"{}\" does not read as a value of its kind", *text));
    return fallback;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const { return Read(key, fallback, ParseBool); }
int RemoteConfig::GetInt(std::string_view key, int fallback) const { return Read(key, fallback, ParseInt); }
int64_t RemoteConfig::GetLong(std::string_view key, int64_t fallback) const { return Read(key, fallback, ParseLong); }
float RemoteConfig::GetFloat(std::string_view key, float fallback) const { return Read(key, fallback, ParseFloat); }
double RemoteConfig::GetDouble(std::string_view key, double fallback) const { return Read(key, fallback, ParseDouble); }

}  // namespace vorrkal
