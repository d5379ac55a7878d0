/*
 * Checks how a level ends: at a row of chain walls, at a gate, in a pinball end or at the wall of
 * a puzzle, and how chain walls on the road behave. A test starts the game with remote values that
 * choose the kind of end, then loads a road and rolls a swarm at it. The values have to be given
 * before the road is loaded, since the finish is built from them. Results are read from the
 * currency, the collected count, the wall numbers and the events of the game.
 */
#include "roads/finish/Finish.h"

#include "engine/text/WorldText.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/SaveKeywords.h"
#include "level/chain/DynamicChainWall.h"
#include "level/data/ReachableLevelEnd.h"
#include "playtest/Bot.h"
#include "roads/finish/ChainWall.h"
#include "roads/finish/EndlessFinishCreator.h"
#include "session/balls/BallContainer.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadHandler.h"
#include "session/road/SpawnPoint.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/RoadTest.h"

using namespace vorrkal;

namespace {

class FinishTest : public support::RoadTest {
protected:
    static constexpr float kFinishAt = 60;
    // An empty set of stage data, which leaves the endless finish to its own defaults.
    static inline const Remote::value_type kEndless{"reachable_level_end_data_v2", "{}"};

    // Wraps the given members into an active list with a single stage, so every wall of the finish
    // follows from this text.
    static Remote::value_type Stage(const std::string& members) {
        return {"reachable_level_end_data_v2",
                R"({"is_reachable_level_end_active": true, "LevelEndDatas": [{)" + members + "}]}"};
    }
    // Walls are numbered from 1, and a number past the last one throws.
    static ChainWall& Wall(int number) { return *The<EndlessFinishCreator>().ChainList().at(number - 1); }
    /// A throw first, so that the watcher that ends a level at rest is running.
    std::vector<Lease<Ball>> SendIn(int count) {
        playtest::Bot(*game).Throw(0);
        return RollSwarm(count, kFinishAt - 2);
    }
    // Divides the whole balance by the income of one ball, so it is right only if the balance was
    // 0 before. Rounding takes out the float error.
    static int BallsPaidFor() {
        return RoundToInt(Currency::Instance().CurrentCurrency() / UpgradeConfigs::Instance().Income().GetValue());
    }
};

TEST_F(FinishTest, EveryBallIsPaidForAtTheWallThatHoldsThemAndTheHighscoreIsKept) {
    // A highscore counts ten for each wall up to the one that holds the swarm: 23 balls give 30
    // and 67 give 70. A single ball, held by the first wall, leaves it at 0.
    for (const auto& [count, highscore] : {std::pair{1, 0}, {23, 30}, {67, 70}}) {
        SCOPED_TRACE(count);
        // The balance is saved and would otherwise carry over from the round before.
        SaveKeywords::Currency.Set(0);
        StartGame({Stage(R"("ball_placements": [])")});
        LoadRoad("");
        SendIn(count);
        game->Until("OnGameWon");
        EXPECT_EQ(BallsPaidFor(), count);
        EXPECT_EQ(The<Finish>().CollectedFinishBallCount(), count);
        EXPECT_EQ(SaveKeywords::Highscore.Get(), highscore);
    }
    // The flag is placed when a road is loaded, so the highscore of 70 shows only now, at wall 7.
    LoadRoad("");
    EXPECT_LT(Distance(The<Finish>().highscoreFlag->transform.Position(), Wall(7).transform.Position()), 8);
}

TEST_F(FinishTest, EveryBallIsPaidForAtTheGate) {
    StartGame({kEndless, {"infinite_mode_active", "false"}});
    LoadRoad("");
    SendIn(40);
    game->Until("OnGameWon");
    EXPECT_EQ(BallsPaidFor(), 40);
}

TEST_F(FinishTest, HundredsOfBallsPressOnAWallCalmlyAndNoneGetsPast) {
    // The first wall asks for 5 * 80 = 400, more than the 300 that come, so it has to hold.
    StartGame({Stage(R"("count_multiplier": 80)")});
    LoadRoad("");
    auto balls = RollSwarm(300, kFinishAt - 2);
    RunSeconds(2.1);
    // Leases of balls that have left play compare equal to nullptr. Enough must remain for a real
    // crowd.
    std::erase(balls, nullptr);
    ASSERT_GT(balls.size(), 200u);

    constexpr int kFrames = 18;
    const Transform& wall = Wall(1).transform;
    std::vector<Vec3> places(balls.size());
    float travelled = 0;
    // Frame 0 only fills in the places, which leaves 18 steps to measure.
    for (int frame = 0; frame <= kFrames; ++frame, RunFrames(1)) {
        for (size_t i = 0; i < balls.size(); ++i) {
            // Measured in the space of the wall, so that the slope and place of the road do not
            // matter.
            const Vec3 place = wall.InverseTransformPoint(balls[i]->transform.Position());
            ASSERT_LT(place.z, 2.4f);
            ASSERT_LT(std::abs(place.x), 6);
            if (frame > 0) travelled += Distance(place, places[i]);
            places[i] = place;
        }
    }
    EXPECT_FALSE(Wall(1).IsBroken());
    // The mean way of a ball in one frame. A crowd that trembles or is thrown back would exceed
    // it, even if it stayed behind the wall.
    EXPECT_LT(travelled / float(balls.size()) / kFrames, 0.04f);
}

TEST_F(FinishTest, ARoadWallCountsEachBallOnceAndLetsThemOnWhenItBreaks) {
    StartGame();
    LoadRoad(R"({"type": "chain-wall", "at": 20, "settings": {"value": 5.9}})");
    // The finish has chain walls too, and the one from the road text is the last.
    const ChainWall& wall = *Scene::Current().FindAll<ChainWall>().back();
    const auto first = RollSwarm(4, 15, 28);
    RunSeconds(2);
    // The same four are driven at the wall again. The number stays at 1, from 5.9 cut to 5 less 4,
    // because a ball counts once.
    for (const auto& ball : first) ball->Body().SetVelocity(kForward * 15.f);
    RunSeconds(1);
    EXPECT_EQ(wall.countText->text, "1");
    EXPECT_TRUE(wall.CanRevive());
    for (const auto& ball : first) EXPECT_LT(ball->transform.Position().z, 22.5f);

    const auto last = RollSwarm(11, 12, 25);
    RunSeconds(1.5);
    EXPECT_FALSE(wall.CanRevive());
    // The wall stands at 20, so a ball beyond 30 has passed through.
    EXPECT_GT(BallContainer::Instance().GetFarthestBall()->distance, 30);
    RunSeconds(5);
    EXPECT_FALSE(wall.gameObject.IsActive());
}

TEST_F(FinishTest, ADynamicWallStepsBackAndForthUntilItIsTouched) {
    StartGame();
    LoadRoad(R"({"type": "dynamic-chain-wall", "at": 20,
                 "settings": {"startValue": 1, "endValue": 9, "changeAmount": 2, "endValueReachedInstruction": 1}})");
    const auto& wall = The<DynamicChainWall>();
    std::string shown;
    // The last round runs for 0 seconds, since the comma steps the counter first. The wall thus
    // still shows the last 7 when the balls are sent.
    for (int second = 0; second < 6; ++second, RunSeconds(second < 6)) shown += wall.countText->text;
    EXPECT_EQ(shown, "135797");
    RollSwarm(2, 18);
    RunSeconds(3);
    // The touch fixes the number at 7, and the two balls take it down to 5.
    EXPECT_EQ(wall.maxCount, 7);
    EXPECT_EQ(wall.countText->text, "5");
}

TEST_F(FinishTest, TheEndlessRoadHasItsBonusBallsAndGrowsForALargeSwarm) {
    StartGame(
        {kEndless, {"level_end_ball_active", "true"}, {"level_end_ball_start_level", "1"}, {"chain_factor", "0"}});
    LoadRoad("");
    // With a factor of 0 the walls rise by 5 each: 40 * 5 = 200.
    EXPECT_EQ(Wall(40).maxCount, 200);
    EXPECT_EQ(Scene::Current().FindAll<SpawnPoint>(Inactive::Include).size(), 1u + 6u);

    Transform& end = *The<Finish>().finishObject;
    The<EndlessFinishCreator>().SetRoad(150, end);
    EXPECT_EQ(end.LocalPosition(), Vec3(0, -160, 642));
    // 400 balls need more road than there is, so the end moves 480 on and 120 down, and wall 70
    // keeps to the same rise with 350.
    The<EndlessFinishCreator>().SetRoad(400, end);
    EXPECT_EQ(end.LocalPosition(), Vec3(0, -280, 1122));
    EXPECT_EQ(Wall(70).maxCount, 350);
    // A distance far past the end gives the end itself, and that must be the new one.
    EXPECT_LT(Distance(The<RoadHandler>().GetPositionByDistance(9999), end.Position()), 2.1f);
}

TEST_F(FinishTest, BadStageDataGivesTheNearestThatWorks) {
    for (const char* text : {"{oops", R"({"is_reachable_level_end_active": true})"}) {
        StartGame({{"reachable_level_end_data_v2", text}});
        EXPECT_GE(ReachableLevelEnd::Instance().LevelCount(), 5);
    }
    // Both saved indices lie outside the single stage that follows, which must be used
    // nonetheless.
    PlayerPrefsController::SetReachableLevelEndIndex(9);
    PlayerPrefsController::SetReachableLevelEndChainIndex(-2);
    StartGame({Stage(R"("count_multiplier": 1.5, "ball_placements": [1, 2], "ball_multiply_reward": [7])")});
    // 15 * 1.5 is 22.5, cut to 22.
    EXPECT_EQ(Wall(3).maxCount, 22);
    // The second ball has no reward of its own in the list and takes the last one there.
    EXPECT_EQ(The<Finish>().GetComponentsInChildren<Ball>().at(1)->LevelEndBallCount, 7);
}

TEST_F(FinishTest, ABonusBallThinsTheSwarmWhoseRestThenCountsForMore) {
    StartGame({Stage(R"("ball_placements": [1], "ball_multiply_reward": [10])"),
               {"level_end_allowed_visible_ball_android", "20"},
               {"level_end_allowed_visible_ball_enabled", "true"}});
    LoadRoad("");
    SendIn(33);
    game->Until("OnBallCountUpdate");
    RunSeconds(0.5);
    // The 33 balls and the 10 of the bonus make 43, but only 20 may be visible, so each of these
    // counts for about 2.15.
    EXPECT_NEAR(The<Finish>().LevelEndBallPowerToChain(), 43.f / 20, 0.1f);
    game->Until("OnGameWon");
    EXPECT_TRUE(Wall(3).IsBroken());
}

TEST_F(FinishTest, ASnappingChainLeavesTheBonusBallBehindItAlone) {
    StartGame({Stage(R"("ball_placements": [2], "count_multiplier": 1)")});
    LoadRoad("");
    // Held by a lease because the swarm may take the ball out of play, which is one of the two
    // ways the wait below ends.
    const Lease<Ball> bonus = The<Finish>().GetComponentInChildren<Ball>();
    const Vec3 place = bonus->transform.Position();
    SendIn(11);
    ASSERT_TRUE(game->WaitFor([&] { return !bonus || Distance(bonus->transform.Position(), place) > 0.5f; }, 5));
    RunFrames(2);
    // If the snapping chain had pushed the ball, it would have moved without a count update.
    EXPECT_EQ(game->EventCount("OnBallCountUpdate"), 1);
}

TEST_F(FinishTest, TheAimedPinballEndTakesBallsOutOfPlay) {
    StartGame({{"level_end_mode", "1"}});
    LoadRoad("");
    const auto balls = SendIn(3);
    game->Until("OnReachedFinish");
    RunFrames(5);
    // The leases are empty because the balls have left play, though none of them is counted as
    // collected.
    EXPECT_FALSE(balls[0] || balls[1] || balls[2]);
    EXPECT_EQ(The<Finish>().CollectedFinishBallCount(), 0);
}

TEST_F(FinishTest, APuzzleIsWonWhenItsWallBreaks) {
    StartGame({{"infinite_mode_active", "false"}});
    LoadRoad("", R"("start", {"piece": "puzzle-finish", "settings": {"ChainWallMaxCount": 3}})");
    // Two balls are one short of the wall's 3, so the puzzle must stay open until the larger swarm
    // comes.
    RollSwarm(2, 24);
    RunSeconds(2);
    EXPECT_EQ(game->EventCount("OnPuzzleLevelCompleted"), 0);
    RollSwarm(11, 22);
    game->Until("OnGameWon", 4);
    EXPECT_EQ(game->EventCount("OnPuzzleLevelCompleted"), 1);
}

}  // namespace
