#pragma once

#include "services/ads/AdMediation.h"

namespace vorrkal {

/// Reports what an impression earned to every service, and adds it to the lifetime value.
void ReportImpression(const AdNotice& impression);

}  // namespace vorrkal
