#pragma once

#include <vector>

#include "ui/framework/PopupKey.h"

namespace vorrkal {

/// The keys of the offer popups that are due as this level starts, in the order they are to be shown.
/// The skin-upgrade offer counts as made from here on, so ask once.
std::vector<PopupKey> TakeLevelStartOffers();

}  // namespace vorrkal
