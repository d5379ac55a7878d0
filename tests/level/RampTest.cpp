// The ramp: it carries the swarm over its gap and gives the rig and the aim back.
#include "engine/core/Time.h"
#include "playtest/Bot.h"
#include "roads/ramp/Ramp.h"
#include "session/balls/BallContainer.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

constexpr std::string_view kRoad = R"("start", "ramp", "straight", "straight", "finish")";
constexpr float kLanding = 46;  // The gap, begun at 34, ends here.

class RampTest : public ItemTest {
protected:
    static Ramp& TheRamp() { return Item<Ramp>(); }
    bool WaitForArrival() {
        return game->WaitFor([] { return TheRamp().IsCompleted(); }, 8);
    }
};

TEST_F(RampTest, CarriesTheWholeSwarmOverTheGapAndHandsTheRigBack) {
    StartLevel(kRoad, "");
    game->Wait(1);
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([] { return !TheRamp().Balls().empty(); }, 4));
    // The height is read once the ramp holds its first ball, so the rise of more than 2 is
    // measured from take-off and not from the start of the level.
    const float takeOff = Hub().Follower().transform.Position().y;
    game->Wait(0.5);
    EXPECT_GT(Hub().Follower().transform.Position().y, takeOff + 2) << "The rig must rise with the leading ball";
    ASSERT_TRUE(WaitForArrival());
    ASSERT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
    EXPECT_EQ(BallsInPlay(), kSwarmSize + 1) << "None may fall into the gap";
    for (const auto& ball : BallContainer::Instance().Balls()) {
        EXPECT_GT(ball->transform.Position().z, kLanding);
        EXPECT_NEAR(ball->transform.Position().y, Ball::kRadius, 0.1f);
        // Each ball must be back under the road's own rules: neither flag that marks a ball as
        // held may outlast the flight.
        EXPECT_FALSE(ball->IsFree() || ball->IsDontDestroy());
    }
    PlayToTheEnd();
}

TEST_F(RampTest, ABallStillOnTheWayAtTheSweepIsTakenOffOnlyWithTheNewPath) {
    for (const bool isNewPath : {true, false}) {
        SCOPED_TRACE(isNewPath);
        StartLevel(kRoad, "", {{"new_path_optimization_on", isNewPath ? "true" : "false"}});
        game->Wait(1);
        SendSwarm();
        ASSERT_TRUE(WaitForArrival());
        // Rolled only after arrival, from z 24, which is 10 short of the gap at 34, so the ramp
        // meets this ball when the rest of the swarm is already across.
        const Lease late = Roll({2, 24}, {0, 15});
        ASSERT_TRUE(game->WaitFor([&] { return late && late->IsFree(); }, 1)) << "The ramp must catch it";
        game->Wait(1.5);
        // The lease turns false once its ball is taken off. With the new path the ball goes; with
        // the old one it stays and must have lost both flags.
        EXPECT_EQ(bool(late), !isNewPath);
        if (late) {
            EXPECT_FALSE(late->IsFree() || late->IsDontDestroy()) << "Dropped where it was";
        }
        EXPECT_TRUE(TheRamp().Balls().empty());
    }
}

TEST_F(RampTest, WithTheNewPathTheSweepKeepsGameTime) {
    StartLevel(kRoad, "", {{"new_path_optimization_on", "true"}});
    game->Wait(1);
    SendSwarm();
    ASSERT_TRUE(WaitForArrival());
    engine::Time::SetScale(0.5f);
    const Lease late = Roll({2, 24}, {0, 15});
    // At half speed 1.3 s of waiting is 0.65 s of game time, short of 0.9; a sweep on real time
    // would already have run. The next second brings it to 1.15 s, past the limit.
    game->Wait(1.3);
    EXPECT_TRUE(late) << "Not yet 0.9 s of game time";
    game->Wait(1);
    EXPECT_FALSE(late);
    // The scale is global and would slow later tests. The checks since it was changed are EXPECTs,
    // which do not return early, so this line is reached even when they fail.
    engine::Time::SetScale(1);
}

}  // namespace
}  // namespace vorrkal
