#pragma once

#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

/// The creative panel's "ads off", for staging footage. The panel switches it; while the admin panel is on and it is
/// set, no ad shows, and a rewarded one counts as watched at once.
struct StagingAds {
    static constexpr PrefBool kAdsOff{"creative_disable_ads_enabled"};

    static bool AreOff() { return RemoteValues::AdminPanelActive() && kAdsOff.Get(); }
};

}  // namespace vorrkal
