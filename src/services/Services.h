#pragma once

namespace engine {
class Application;
}

namespace vorrkal {

/// Adds the start-up hooks of the services that create themselves: the deep-link manager and the server time.
void InstallServices(engine::Application& app);

}  // namespace vorrkal
