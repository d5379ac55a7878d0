#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vorrkal {

/// The remote settings, name to text. Filled before the game scene loads, and never changed afterwards.
/// A read gives its fallback when the setting is missing or does not convert (see engine/text/Numbers.h).
/// The game's own keys are listed in RemoteValues and ConfigVars.
class RemoteConfig {
public:
    /// The configuration text that holds no settings.
    static constexpr const char* kEmptyConfiguration = R"({"tag":"NO_TAG","data":{"keys":[],"values":[]}})";

    static RemoteConfig& GetInstance();

    /// Adds the settings of a configuration text. A fault is logged, and the settings before it stay.
    void Init(std::string_view json);
    void Set(std::string_view key, std::string_view value);

    std::string Get(std::string_view key, std::string_view fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    int64_t GetLong(std::string_view key, int64_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    double GetDouble(std::string_view key, double fallback) const;

    /// Every key that was read so far, whether it is set or not: what a test of bad values tries.
    const std::set<std::string, std::less<>>& AskedKeys() const { return askedKeys; }

    /// The label of the configuration applied last.
    const std::string& GetTag() const { return userTag; }
    void SetTag(std::string tag) { userTag = std::move(tag); }
    /// True when this start found no saved configuration.
    bool IsFirstOpen() const { return firstOpen; }
    void SetFirstOpen(bool isFirstOpen) { firstOpen = isFirstOpen; }

private:
    void Apply(std::string_view json);
    template <class T, class Parse>
    T Read(std::string_view key, T fallback, Parse parse) const;

    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> variables;
    mutable std::set<std::string, std::less<>> askedKeys;
    std::string userTag = "NOT_TAGGED";
    bool firstOpen = false;
};

}  // namespace vorrkal
