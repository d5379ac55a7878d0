#pragma once

#include <string_view>

namespace vorrkal {

/// The tier of the skins that only the finish's chests give.
struct SpecialTier {
    static constexpr const char* kName = "special";

    static bool Is(std::string_view tier);
    /// Whether the shop has a tab for it.
    static bool IsTabActive();
    /// Whether its skins can still be won.
    static bool IsObtainable();
};

}  // namespace vorrkal
