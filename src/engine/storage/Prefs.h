#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's stored ints, floats and strings. Changes reach the disk within a second, and on pause and quit.
///
///     Prefs::SetInt("virtualLevel", Prefs::GetInt("virtualLevel") + 1);
///
/// A key that is absent or holds another type reads as the fallback, except that a whole number reads as int or float.
struct Prefs {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// Stored as an int, and true only when that is exactly 1.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Waits until the changes are on the disk.
    static void Save();
};

/// A key with its type and default, written once.
///
///     constexpr PrefInt kZone{"zone_index", 1};
///     kZone.Set(kZone.Get() + 1);
template <class T, class Argument, T (*Read)(std::string_view, Argument), void (*Write)(std::string_view, Argument)>
struct Pref {
    std::string_view key;
    Argument fallback{};

    T Get() const { return Read(key, fallback); }
    void Set(Argument value) const { Write(key, value); }
    bool Exists() const { return Prefs::HasKey(key); }
};

using PrefInt = Pref<int, int, Prefs::GetInt, Prefs::SetInt>;
using PrefFloat = Pref<float, float, Prefs::GetFloat, Prefs::SetFloat>;
using PrefBool = Pref<bool, bool, Prefs::GetBool, Prefs::SetBool>;
using PrefText = Pref<std::string, std::string_view, Prefs::GetString, Prefs::SetString>;

}  // namespace engine
