#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorrkal {

/// The SDK's files in the data folder.
struct QuillbexConstants {
    static constexpr const char* REMOTE_CONFIG_FILE = "QUILLBEX_REMOTE_CONFIG_DATA";
    static constexpr const char* USER_DB_ID = "USER_DB_ID";
    static constexpr const char* CACHED_OPEN_RESPONSE = "CACHED_OPEN_RESPONSE";
    static constexpr const char* FIRST_OPEN_TIME = "QUILLBEX_FIRST_OPEN_TIME";
    static constexpr const char* FIRST_OPEN_TS = "FIRST_OPEN_TS";
    static constexpr const char* INSTALL_TIME_FOR_CV = "INSTALL_TIME_FOR_CV";
    static constexpr const char* TimeSpend = "Time_Spend";
    static constexpr const char* DEVICE_ID = "QUILLBEX_DEVICE_ID";
};

namespace QuillbexSDK::Utils {

/// Milliseconds since 1970 (UTC).
int64_t Timestamp();
/// HMAC-SHA256 as lower-case hexadecimal. The secret's text itself is the key.
std::string SignString(std::string_view message, std::string_view secret);

/// The user's locale without its encoding, such as "en_US".
std::string SystemLocale();
/// The number of the locale's language: 0 Afrikaans to 39 Vietnamese, in the order of their English names; 42 if
/// unknown.
int SystemLanguage();
/// The backend's two upper-case letters for a language number; "EN" for one it has no code for.
std::string GetISOCODE(int systemLanguage);

/// A whole file of the data folder; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFromFile(const std::string& name);
/// A failed write keeps the old file, and logs an error.
void SaveToFile(const std::string& name, std::string_view text);

}  // namespace QuillbexSDK::Utils
}  // namespace vorrkal
