#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color;  ///< None outside every colour tag.
};

/// Reads UTF-8 with nested `<size=40>`, `<size='40'>`, `<size=50%>`, `<size=+8>`, `<color=green>` and
/// `<color=#RRGGBB[AA]>` tags. Anything else in angle brackets is ordinary text; carriage returns are dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view markup, float baseSize);

/// The text as it is read, without its tags.
std::string StripMarkup(std::string_view markup);

}  // namespace engine
