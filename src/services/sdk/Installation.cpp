/*
 * Restores what is kept about an installation from one file per value, and writes a fresh value
 * where a file is missing or its parser refuses the text. Load prepares the fallbacks and
 * ReadOrRenew picks between file and fallback. Both install times share one timestamp, so a first
 * open gives them the same number. The device id is the exception to renewal on a first open: an
 * intact one is kept.
 */
#include "services/sdk/Installation.h"

#include <fmt/format.h>

#include <random>

#include "foundation/BadValues.h"
#include "services/sdk/QuillbexLog.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

using namespace QuillbexSDK::Utils;

/// What `parse` makes of the file, or else of `fresh`, which then replaces it.
template <class Parse>
auto ReadOrRenew(const char* file, bool mustRenew, const std::string& fresh, Parse parse) {
    // With mustRenew the file is not read at all, so even an intact old value is overwritten.
    if (const auto text = mustRenew ? std::nullopt : ReadFromFile(file)) {
        if (const auto value = parse(*text)) return *value;
        ReportBadValue(file, "the file is damaged");
    }
    SaveToFile(file, fresh);
    // The fresh text must satisfy the same parser, since value() throws on an empty result.
    return parse(fresh).value();
}

// The round trip through DateTime refuses whole numbers that a DateTime cannot give back
// unchanged.
std::optional<int64_t> ParseTime(std::string_view text) {
    const auto time = ParseLong(text);
    return time && DateTime::FromUnixMilliseconds(*time).ToUnixMilliseconds() == *time ? time : std::nullopt;
}

std::string NewDeviceId() {
    std::random_device random;
    // Padding matters: a draw of 0x2a becomes 0000002a, so four draws give exactly the 32 digits
    // that ParseDeviceId demands.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::optional<std::string> ParseDeviceId(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos ? std::optional(text)
                                                                                        : std::nullopt;
}

int64_t ReadTimeSpend() {
    // A missing file counts as 0 without an error line; a text that does not parse is logged and
    // also gives 0.
    const auto time = ParseLong(ReadFromFile(QuillbexConstants::TimeSpend).value_or("0"));
    if (!time) QuillbexLog::Log("QUILLBEX", "Error on time spend: the text is not a whole number");
    return time.value_or(0);
}

}  // namespace

Installation Installation::Load(bool isFirstOpen) {
    const std::string now = std::to_string(Timestamp());
    return {
        .deviceId = ReadOrRenew(QuillbexConstants::DEVICE_ID, false, NewDeviceId(), ParseDeviceId),
        .firstInstallTime = ReadOrRenew(QuillbexConstants::FIRST_OPEN_TS, isFirstOpen, now, ParseTime),
        .installTime = ReadOrRenew(QuillbexConstants::FIRST_OPEN_TIME, isFirstOpen, now, ParseTime),
        .installDate = ReadOrRenew(QuillbexConstants::INSTALL_TIME_FOR_CV, isFirstOpen,
                                   DateTime::UtcNow().ToRoundTrip(), DateTime::Parse),
        .timeSpend = ReadTimeSpend(),
    };
}

}  // namespace vorrkal
