#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The record in an item's settings text. What the text leaves out, or all of it when it is empty, is as in `defaults`.
template <class Record>
Record ReadItemSettings(const std::string& text, Record defaults = {}) {
    return text.empty() ? defaults : FromJsonText(text, std::move(defaults));
}

}  // namespace vorrkal
