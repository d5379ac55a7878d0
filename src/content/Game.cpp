#include "content/Game.h"

#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "services/Services.h"

namespace vorrkal {

void InstallGame(engine::Application& app) {
    InstallServices(app);
    Scene::Current().Add("Loader", BuildLoaderScene);
    Scene::Current().Add("Game", BuildGameScene);
}

}  // namespace vorrkal
