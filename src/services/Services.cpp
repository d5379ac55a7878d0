#include "services/Services.h"

#include "engine/core/Application.h"
#include "services/sdk/ProcessDeepLinkManager.h"
#include "services/time/TamberTime.h"

namespace vorrkal {

void InstallServices(Application& app) {
    app.onStarted.Subscribe(Owner::None(), [] { ProcessDeepLinkManager::Instance(); });
    app.onStarted.Subscribe(Owner::None(), [] { TamberTime::Instance(); });
}

}  // namespace vorrkal
