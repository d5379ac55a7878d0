#include "content/Game.h"

#include "services/Services.h"

namespace vorrkal {

void InstallGame(engine::Application& app) { InstallServices(app); }

}  // namespace vorrkal
