#include "content/Game.h"

namespace vorrkal {

void InstallGame(engine::Application&) {}

}  // namespace vorrkal
