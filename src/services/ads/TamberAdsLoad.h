/*
 * Registers the ad module as an adapter of the SDK core, so that revenue given to LogLtv reaches
 * LtvManager. The core must exist before FirstSceneLoading runs, otherwise nothing is registered
 * and a warning is logged.
 */
#pragma once

#include "services/analytics/TamberEventUtils.h"
#include "services/sdk/QuillbexCore.h"

namespace vorrkal {

/// The ad module, as the SDK core sees it.
class TamberQuillbexManager : public IQuillbexAdapter {
public:
    void LogLtv(float revenue) override { LtvManager::GetInstance().UpdateRevenue(revenue); }
};

struct TamberAdsLoad {
    static void FirstSceneLoading() {
        if (QuillbexCore* core = QuillbexCore::Instance())
            return core->AddAdapters(std::make_shared<TamberQuillbexManager>());
        log::Warning("TamberAds failed to load due to uninitialized QuillbexCore. Check scene loading order.");
    }
};

}  // namespace vorrkal
