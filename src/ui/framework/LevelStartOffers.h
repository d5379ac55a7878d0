#pragma once

#include <string_view>
#include <vector>

namespace vorrkal {

/// The keys of the offer popups that are due as this level starts, in the order they are to be shown.
/// The skin-upgrade offer counts as made from here on, so ask once.
std::vector<std::string_view> TakeLevelStartOffers();

}  // namespace vorrkal
