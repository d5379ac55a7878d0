#pragma once

#include "engine/storage/Prefs.h"
#include "services/remote/ConfigVars.h"

namespace vorrkal {

struct CreativeManager {
    /// While footage is recorded, no ad shows and every rewarded one counts as watched.
    static bool IsDisableAds() {
        return ConfigVars::Instance().admin_panel_active && engine::Prefs::GetBool("creative_disable_ads_enabled");
    }
};

}  // namespace vorrkal
