#pragma once

#include "engine/storage/Prefs.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

struct CreativeManager {
    /// While footage is recorded, no ad shows and every rewarded one counts as watched.
    static bool IsDisableAds() {
        return RemoteValues::AdminPanelActive() && engine::Prefs::GetBool("creative_disable_ads_enabled");
    }
};

}  // namespace vorrkal
