/*
 * Starts the whole game afresh for a test and gathers what it reports. Launch stores the settings
 * and creates the driver, ReachGameScene runs it until the game scene is up, and StartLevel swaps
 * in its own level between the two. Each line the driver emits is kept in output, which Reported
 * and AdsShown search afterwards.
 */
#include "support/GameTest.h"

#include "level/data/LevelFile.h"
#include "playtest/Bot.h"
#include "playtest/Script.h"
#include "services/remote/SavedConfiguration.h"
#include "session/levels/LevelLoader.h"
#include "support/Pictures.h"

namespace support {

using namespace engine;

void GameTest::StartGame(const Remote& remote) {
    Launch(remote);
    ReachGameScene();
}

void GameTest::StartLevel(std::string_view road, std::string_view items, const Remote& remote) {
    Launch(remote);
    // Doubled braces are literal ones in a format string. The comma after the ball is added only
    // when more items follow, as an empty list would otherwise leave a trailing comma.
    const std::string text = fmt::format(R"({{"id": 1, "road": [{}], "items": [{{"type": "ball", "at": 1}}{}{}]}})",
                                         road, items.empty() ? "" : ",", items);
    // Has to happen before the game scene loads, so that the scene is built from this level.
    vorrkal::LevelLoader::Instance().patternDatas = {vorrkal::ParseLevelFile("1.json", text)};
    ReachGameScene();
    vorrkal::playtest::Bot(*game).ClearTheView();  // A level's offers may cover it.
}

void GameTest::Launch(const Remote& remote) {
    // The old game goes before the application under it restarts, and the settings are stored
    // before the new game starts.
    game.reset();
    Restart();
    output.clear();
    vorrkal::AddToSavedConfiguration(options.dataDir, "quillbex_minimum_time_to_load_gamescene", "0");
    for (const auto& [key, value] : remote) vorrkal::AddToSavedConfiguration(options.dataDir, key, value);
    game.emplace([this](const Json& line) { output.push_back(line); });
}

void GameTest::ReachGameScene() {
    if (!game->WaitFor([] { return Scene::Current().Index() == 1; }, 10))
        throw std::runtime_error("The game scene did not load");
    game->Step();
}

void GameTest::Play(std::string_view script) { vorrkal::playtest::Script(script).Run(*game); }

std::vector<Json> GameTest::Reported(std::string_view name) const {
    std::vector<Json> found;
    for (const Json& line : output) {
        // A line without this member gives "", which does not match a name.
        if (line.Get("analytics", "") == name) found.push_back(line["params"]);
    }
    return found;
}

std::vector<std::string> GameTest::AdsShown(std::string_view kind) const {
    std::vector<std::string> placements;
    for (const Json& line : output) {
        if (line.Get("ad", "") == kind) placements.push_back(line.Get("placement", ""));
    }
    return placements;
}

void GameTest::Photograph(const std::string& name) {
    if (!PictureFolder().empty()) game->Shot(PictureFolder() / (name + ".png"));
}

}  // namespace support
