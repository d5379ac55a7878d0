// The wind area's course, and the camera triggers across retries.
#include "playtest/Bot.h"
#include "session/GameConfigs.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelLoader.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

using Weather = ItemTest;

TEST_F(Weather, TheWindIsAnnouncedThenBlowsUntilTheFirstBallLeavesIt) {
    Place(
        R"({"type": "wind-area", "at": 20, "settings": {"AreaSize": 10, "WindAreaForces": [{"Force": 5, "Duration": 1}]}})");
    game->Wait(1);
    SendSwarm();
    game->Until("OnWindExit", 10);
    const auto order = [&](const std::string& event) { return game->EventCount(event); };
    EXPECT_EQ(order("OnWindComingTriggered"), 1);
    EXPECT_EQ(order("OnWindEnter"), 1);
    EXPECT_EQ(order("OnWindExit"), 1);
    // The counts above tell how often each event came; this list, kept in the order of the output,
    // tells that the announcement came before the wind and the exit last.
    std::vector<std::string> heardInOrder;
    for (const auto& line : output)
        if (const std::string event = line.Get("event", ""); event.starts_with("OnWind")) heardInOrder.push_back(event);
    EXPECT_EQ(heardInOrder, (std::vector<std::string>{"OnWindComingTriggered", "OnWindEnter", "OnWindExit"}));
    PlayToTheEnd();
}

TEST_F(Weather, AStormThatHoldsTheSwarmDropsSoThatTheThrowEnds) {
    // Two forces of 30 with opposite YDirection, each lasting 0.6 s, in an area 60 long: the swarm
    // can be kept inside far longer than by a plain wind.
    Place(R"({"type": "wind-area", "at": 12, "settings": {"AreaSize": 60, "WindAreaForces": [
        {"Force": 30, "YDirection": 90, "Duration": 0.6}, {"Force": 30, "YDirection": -90, "Duration": 0.6}]}})");
    game->Wait(1);
    Play("throw 0");
    game->Until("OnWindEnter", 5);
    // Either outcome will do, the next aim or the end of the level. What must not happen is a
    // throw that is still running after 20 s.
    EXPECT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
    EXPECT_EQ(game->EventCount("OnWindExit"), 1);
}

TEST_F(Weather, ACameraTriggersChangeDoesNotAddUpOverRetries) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Place(R"({"type": "camera-trigger", "at": 10, "settings": {"ExtraHeight": {"Value": 4, "Time": 0.2}}})");
        game->Wait(1);
        // The configuration is a singleton that outlives a retry. Had the first attempt's 4 not
        // been taken back, the second would start at designed + 4 and end at designed + 8.
        const float designed = GameConfigs::Instance().designedCamera.height;
        EXPECT_FLOAT_EQ(GameConfigs::Instance().camera.height, designed) << attempt;
        Play("throw 0");
        game->Until("OnCameraTriggerEnter", 5);
        // Longer than the 0.2 s the change takes, so the full height is compared and not a value
        // on the way.
        game->Wait(0.5);
        EXPECT_FLOAT_EQ(GameConfigs::Instance().camera.height, designed + 4) << attempt;
        // Restarts while the raised height is in force, which is the state that the next attempt
        // must not inherit.
        LevelLoader::Instance().RestartLevel();
    }
}

}  // namespace
}  // namespace vorrkal
