/*
 * Hooks start-up work to events: two services are created when the application starts, and ad
 * loading begins once analytics reports that it is ready.
 */
#include "services/Services.h"

#include "engine/core/Application.h"
#include "services/ads/TamberAdsLoad.h"
#include "services/analytics/Quillbex.h"
#include "services/sdk/ProcessDeepLinkManager.h"
#include "services/time/TamberTime.h"

namespace vorrkal {

void InstallServices(Application& app) {
    app.onStarted.Subscribe(Owner::None(), [] { ProcessDeepLinkManager::Instance(); });
    app.onStarted.Subscribe(Owner::None(), [] { TamberTime::Instance(); });
    // Subscribed before the install, so a notice raised during it is still heard.
    QuillbexCore::GetNotices().onInitialized.Subscribe(Owner::None(), TamberAdsLoad::FirstSceneLoading);
    Quillbex::Install();
}

}  // namespace vorrkal
