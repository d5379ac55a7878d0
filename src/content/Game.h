#pragma once

namespace engine {
class Application;
}

namespace vorrkal {

/// Gives a fresh application the game's scenes, data assets and start-up hooks.
void InstallGame(engine::Application& app);

}  // namespace vorrkal
