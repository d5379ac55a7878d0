/*
 * Puts the game into an application that has been created but is not yet running: services first,
 * then content, level lists and pinball boards, and last the two scenes.
 */
#include "content/Game.h"

#include "content/Layers.h"
#include "content/balls/Balls.h"
#include "content/finish/PinballBoard.h"
#include "content/rig/Rig.h"
#include "content/road/Road.h"
#include "content/scenes/Scenes.h"
#include "content/screens/RankLadder.h"
#include "content/skins/Skins.h"
#include "engine/core/Scene.h"
#include "level/data/LevelFile.h"
#include "services/Services.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "social/SocialCommands.h"

namespace vorrkal {

void InstallGame(engine::Application& app) {
    InstallServices(app);
    InstallLayers();
    InstallTuning();
    InstallBalls();
    InstallSkins();
    InstallCostumes();
    InstallRankLadder();
    InstallRoadContent();
    LevelLoader::Instance().patternDatas = ReadLevelFolder("levels");
    LevelLoader::Instance().PuzzleLevels = ReadLevelFolder("puzzles");
    InstallPinballBoards();
    QuillbexSocial::SocialConsole::Install();

    // Hands over the function itself, uncalled; the scene is not built on this line.
    Scene::Current().Add("Loader", BuildLoaderScene);
    // Takes the scene's name from LevelSystem, so mainLevel must be set before this runs.
    Scene::Current().Add(LevelSystem::Instance().mainLevel, BuildGameScene);
}

}  // namespace vorrkal
