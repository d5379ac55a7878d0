/*
 * Holds the SDK's helpers for files in the data directory, request signing and the player's
 * language. Language lookup goes from environment settings to a locale, then to a code and its
 * number in a table. The file functions report failures to the log and do not pass on system
 * errors, so callers see a missing and an unreadable file alike.
 */
#include "services/sdk/SdkUtils.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/net/Hmac.h"
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"
#include "foundation/util/Utils.h"
#include "services/sdk/QuillbexLog.h"

namespace vorrkal::QuillbexSDK::Utils {
namespace {

constexpr int kUnknownLanguage = 42;

// A language's number is its position here, so inserting or moving an entry changes the numbers
// after it.
constexpr std::string_view kLanguageCodes[] = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI",
};

/// Where a locale's code differs from the backend's.
constexpr std::pair<std::string_view, std::string_view> kLocaleCodes[] = {
    {"BE", "BY"}, {"HE", "IW"}, {"ID", "IN"}, {"NB", "NO"}, {"NN", "NO"}, {"SR", "SH"}, {"HR", "SH"}, {"BS", "SH"},
};

/// False too when the file cannot be read, as when something else stands in its place, which writing replaces.
bool Holds(const std::filesystem::path& path, std::string_view text) {
    try {
        // A missing file compares unequal even to an empty text, so it is still created.
        return ReadFile(path) == text;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

int64_t Timestamp() { return vorrkal::Utils::Now(); }
// The arguments change places, because the HMAC function takes the key first.
std::string SignString(std::string_view message, std::string_view secret) { return HmacSha256Hex(secret, message); }

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = App().Setting(name);
        // The first setting that is not empty wins. The encoding and modifier are cut off, so
        // de_DE.UTF-8 becomes de_DE; without either, the whole text is kept.
        if (!locale.empty()) return locale.substr(0, locale.find_first_of(".@"));
    }
    return "C";
}

int SystemLanguage() {
    // For nb_NO the code is NB, which the table below turns into NO, number 26. The fallback
    // locale C matches nothing and gives kUnknownLanguage.
    std::string code = ToUpper(Split(SystemLocale(), '_').front());
    for (const auto& [localeCode, backendCode] : kLocaleCodes) {
        if (code == localeCode) code = backendCode;
    }
    const auto* found = std::ranges::find(kLanguageCodes, code);
    return found == std::end(kLanguageCodes) ? kUnknownLanguage : int(found - kLanguageCodes);
}

std::string GetISOCODE(int systemLanguage) {
    // The cast turns a negative number into a huge one, so a single comparison sends both ends of
    // the range to EN, as it does 42.
    return std::string(size_t(systemLanguage) < std::size(kLanguageCodes) ? kLanguageCodes[systemLanguage] : "EN");
}

std::optional<std::string> ReadFromFile(const std::string& name) {
    const auto path = App().DataDir() / name;
    QuillbexLog::Log("ReadFromFile", fmt::format("filename: {}path: {}", name, path.string()));
    try {
        auto text = ReadFile(path);
        if (!text) QuillbexLog::Log("ReadFromFile", "File not found: " + name);
        return text;
    } catch (const std::system_error& error) {
        // An unreadable file is logged as an error but returned like a missing one, so callers
        // fall back to their defaults.
        QuillbexLog::LogError("ReadFromFile", error.what());
        return std::nullopt;
    }
}

void SaveToFile(const std::string& name, std::string_view text) {
    const auto path = App().DataDir() / name;
    QuillbexLog::Log("SaveToFile", fmt::format("filename: {}path: {}text: {}", name, path.string(), text));
    try {
        if (!Holds(path, text)) WriteFile(path, text);  // Most starts change nothing, and need not wait for the disk.
    } catch (const std::system_error& error) {
        // A failed save is logged and otherwise ignored: the run goes on with the value in memory,
        // and the caller is not told.
        log::Error(fmt::format("{} was not saved: {}", name, error.what()));
    }
}

}  // namespace vorrkal::QuillbexSDK::Utils
