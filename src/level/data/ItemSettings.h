#pragma once

#include "engine/text/Json.h"
#include "foundation/BadValues.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The record in an item's settings text. What the text leaves out, or all of it when it is empty, is as in `defaults`.
template <class Record>
Record ReadItemSettings(const std::string& text, Record defaults = {}) {
    return text.empty() ? defaults : FromJsonText(text, std::move(defaults));
}

/// The same for an item that a level must set up: an empty or unreadable text is reported under `key`, and gives
/// `defaults`.
template <class Record>
Record ReadNeededSettings(std::string_view key, const std::string& text, Record defaults) {
    if (text.empty()) ReportBadValue(key, "the settings text is empty");
    return TryJson(key, text, defaults).value_or(std::move(defaults));
}

}  // namespace vorrkal
