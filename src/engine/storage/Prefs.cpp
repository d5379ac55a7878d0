/*
 * Passes calls on to the application's PreferenceStore and converts between int and float on
 * reading. A null from Find needs no check in the getters, because std::get_if answers a null
 * variant with null, which leads to the fallback.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Math.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore& Store() { return PreferenceStore::Instance(); }

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = Store().Find(key);
    if (const int* whole = std::get_if<int>(value)) return *whole;
    const float* real = std::get_if<float>(value);
    // A stored 3.0 reads as 3, and 3.5 as the fallback. The comparison is in double because float
    // cannot hold every int: 2147483647 would round to 2147483648.
    return real && double(*real) == TruncateToInt(*real) ? TruncateToInt(*real) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = Store().Find(key);
    if (const float* real = std::get_if<float>(value)) return *real;
    const int* whole = std::get_if<int>(value);
    // Whole numbers beyond 16777216 may be rounded here.
    return whole ? float(*whole) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = std::get_if<std::string>(Store().Find(key));
    return text ? *text : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { Store().Erase(key); }
void Prefs::Save() { Store().Save(); }

}  // namespace engine
