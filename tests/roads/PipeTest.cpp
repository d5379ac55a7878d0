// The pipe over the road and the glass over a hole, played on a short road.
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/glass/BreakableGlassHole.h"
#include "roads/pipe/PipeController.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

// Feed and PlaceGlass build their items from this distance. The tests that place their own pipe
// write 24 into their JSON as plain text, so a change here must be made there too.
constexpr float kAt = 24;

bool InputIsFree() { return !Hub().MovementController().IsInputHeld(); }

class PipeRoad : public ItemTest {
protected:
    /// A pipe at `kAt` with one placed piece, and `count` balls side by side that reach its mouth together.
    PipeController& Feed(int count, std::string_view settings) {
        // `settings` is pasted in after the piece list, so it has to be one or more bare JSON
        // members without outer braces. The uid 1 in the list is what ties the pipe to the piece
        // placed 10 further on.
        Place(fmt::format(R"({{"type": "pipe", "at": {}, "settings": {{"PipePieceUIDs": [1], {}}}}},
                             {{"type": "pipe-piece", "uid": 1, "at": {}, "y": 6}})",
                          kAt, settings, kAt + 10));
        game->Wait(1);
        // Balls stand one unit apart around the middle of the road: 7 of them get x from -3 to 3,
        // and 3 of them from -1 to 1. From 3 before the mouth, at 12 along the road, they need
        // about a quarter of a second.
        for (int i = 0; i < count; ++i) Roll({float(i) - float(count - 1) / 2, kAt - 3}, {0, 12});
        return Item<PipeController>();
    }
};

TEST_F(PipeRoad, ReleasesItsMultipleOnceAndGivesTheAimBack) {
    PipeController& pipe = Feed(7, R"("PipeTime": 1.5, "PipeMultiplier": 5, "BallSpawnerCount": 2)");
    game->Wait(0.5);
    Photograph("pipe-carrying");
    EXPECT_EQ(pipe.EnteredBallCount(), 7);
    EXPECT_EQ(&Hub().Holders().Active(), static_cast<IBallHolder*>(&pipe));
    EXPECT_EQ(BallContainer::Instance().Balls().size(), 1u) << "Only the player's ball at the start is on the road";
    // With six to a carrier, the seventh ball went to the second one.
    EXPECT_EQ(pipe.CarrierCount(0), 6);
    EXPECT_GE(pipe.CarrierCount(1), 1);
    game->Until("OnBallCountUpdate", 5);
    // Seven balls times the multiplier 5 make 35, reported in one burst rather than ball by ball.
    EXPECT_EQ(heard.bursts, std::vector{35});
    EXPECT_EQ(heard.combos, std::vector{35});
    // The two spawners share the 35 in whole numbers, 17 apiece, so 34 balls come out of them
    // although the burst reports 35.
    EXPECT_EQ(pipe.SpawnedPipeBallCount(), 2 * 17);
    // After the release the pipe must no longer be the active holder, or the player could not aim
    // again.
    EXPECT_NE(&Hub().Holders().Active(), static_cast<IBallHolder*>(&pipe));
    ASSERT_TRUE(game->WaitFor(InputIsFree, 3));
    EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 10));
    // Checked last, when the aim is back, so that a second release in the meantime would have been
    // counted.
    EXPECT_EQ(heard.bursts.size(), 1u) << "The pipe works once";
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(PipeRoad, APowerPunchDoublesTheRelease) {
    Place(R"({"type": "pipe", "at": 24, "settings": {"PipeTime": 1, "PipeMultiplier": 5}})",
          {{"booster_powerPunch", "true"}});
    game->Wait(1);
    playtest::Bot(*game).Aim(0);
    // The flag holds for the next throw, so it has to be set before the throw is played.
    Hub().SetNextThrowPowerPunch(true);
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor([this] { return !heard.bursts.empty(); }, 5));
    // With exactly one ball in the pipe, the 10 below can come only from 1 ball, the multiplier 5
    // and the doubling.
    ASSERT_EQ(Item<PipeController>().EnteredBallCount(), 1);
    EXPECT_EQ(heard.bursts, std::vector{2 * 5});
}

TEST_F(PipeRoad, ShowsItsMultiplierUnmirrored) {
    Place(R"({"type": "pipe", "at": 24, "scale": [-1, 1, 1], "settings": {"PipeMultiplier": 2.5}})");
    const PipeController& pipe = Item<PipeController>();
    EXPECT_EQ(pipe.multiplierText->text, "x2.5");
    // The pipe is scaled by -1 in x, and the text by -1 again, which gives 1 and leaves the digits
    // readable.
    EXPECT_EQ(pipe.multiplierText->transform.LocalScale().x, -1) << "It undoes the pipe's mirror";
}

TEST_F(PipeRoad, KeepsItsTemplateForSettingsOutOfRange) {
    for (const char* rubbish : {R"("PipeTime": -1)", R"("PipeMultiplier": -3)", R"("BallSpawnerCount": -2)"}) {
        // The doubled braces print as single ones, so each rubbish member becomes the whole
        // settings object of a new pipe.
        Place(fmt::format(R"({{"type": "pipe", "at": 24, "settings": {{{}}}}})", rubbish));
        const PipeController& pipe = Item<PipeController>();
        // The three fields are checked for each rubbish value, so a refused setting must not
        // disturb the other two either.
        EXPECT_EQ(pipe.pathTime, 4) << rubbish;
        EXPECT_EQ(pipe.multiplier, 5) << rubbish;
        EXPECT_EQ(pipe.ballSpawnerCount, 2) << rubbish;
    }
}

TEST_F(PipeRoad, AReleaseOfNoBallsLeavesTheInputFree) {
    PipeController& pipe = Feed(3, R"("PipeTime": 1, "PipeMultiplier": 0.2)");
    game->Until("OnBallCountUpdate", 5);
    // Three balls times 0.2 is 0.6, which is cut down to 0. The burst is still reported, with
    // nothing in it.
    EXPECT_EQ(heard.bursts, std::vector{0});
    EXPECT_NE(&Hub().Holders().Active(), static_cast<IBallHolder*>(&pipe));
    // No released ball will ever come to rest here, so the input has to be given back without
    // waiting for one.
    EXPECT_TRUE(game->WaitFor(InputIsFree, 0.5));
    EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 5)) << "The ball left at the start is aimed next";
    PlayToTheEnd();
}

}  // namespace
}  // namespace vorrkal

namespace vorrkal {
namespace {

class GlassHole : public support::ItemTest {
protected:
    BreakableGlassHole& PlaceGlass(float breakTime) {
        Place(fmt::format(R"({{"type": "glass-hole", "at": {}, "settings": {{"BreakTime": {}}}}})", kAt, breakTime));
        game->Wait(1);
        return Item<BreakableGlassHole>();
    }
};

TEST_F(GlassHole, BreaksUnderTheSwarmAndDropsTheBallsOnIt) {
    BreakableGlassHole& glass = PlaceGlass(0.3f);
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([&] { return glass.IsBroke(); }, 4));
    EXPECT_FALSE(glass.breakGlass->IsActive());
    // The player's own ball counts too, hence the swarm plus one. A ball that drops leaves play at
    // the break, before it has finished falling.
    EXPECT_LT(BallsInPlay(), kSwarmSize + 1);
    // The dropped balls are still falling at this moment and wait to go back to their pool.
    EXPECT_GT(glass.PendingDrops(), 0);
    PlayToTheEnd();
}

TEST_F(GlassHole, ABallThatRollsOffBeforeTheBreakStaysInPlay) {
    BreakableGlassHole& glass = PlaceGlass(2);
    Ball& ball = Roll({0, kAt - 5}, {0, 14});
    // At 14 along the road the ball covers up to 21 in this time, well past the glass, while the 2
    // s timer has not yet run out.
    game->Wait(1.5);
    EXPECT_FALSE(glass.IsBroke());
    EXPECT_EQ(glass.BallsOnPlate(), 0);
    game->Wait(1);
    // The first touch starts the timer, and it runs on to the break even when nothing lies on the
    // plate any more.
    EXPECT_TRUE(glass.IsBroke());
    EXPECT_TRUE(BallContainer::Instance().Contains(ball));
}

TEST_F(GlassHole, DroppingTheLastBallLosesTheLevel) {
    // Short enough to break under the thrown ball, which is fast.
    BreakableGlassHole& glass = PlaceGlass(0.05f);
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor([&] { return glass.IsBroke(); }, 4));
    // The thrown ball was the only one, so its drop leaves none in play and the loss must follow,
    // once.
    EXPECT_EQ(BallsInPlay(), 0);
    EXPECT_TRUE(game->WaitFor([&] { return game->EventCount("OnGameLost") == 1; }, 3));
}

TEST_F(GlassHole, AnAimMakesItWholeAndPoolsTheBallsStillFalling) {
    BreakableGlassHole& glass = PlaceGlass(0.2f);
    // A lease turns false when its ball goes back to the pool, which is how the last check tells
    // pooled balls from falling ones.
    std::vector<Lease<Ball>> balls;
    for (const float x : {-1.f, 1.f}) balls.emplace_back(Roll({x, kAt - 2}, {0, 3}));
    game->Wait(0.4);
    Photograph("glass-hole-broken");
    ASSERT_TRUE(glass.IsBroke());
    ASSERT_EQ(glass.PendingDrops(), 2);
    // The event is fired by hand, since this test is about what the glass does on an aim and needs
    // no real one.
    Bus().Fire(GameEvents::OnAimBall{});
    EXPECT_EQ(glass.PendingDrops(), 0);
    EXPECT_FALSE(glass.IsBroke());
    EXPECT_TRUE(glass.breakGlass->IsActive());
    for (const auto& ball : balls) EXPECT_FALSE(ball) << "A dropped ball goes back to its pool, not on falling";
}

TEST_F(GlassHole, ARevivePutsTheBallOnWholeGlassThatHoldsUntilTheNextThrow) {
    BreakableGlassHole& glass = PlaceGlass(0.2f);
    Roll({0, kAt - 2}, {0, 2});
    game->Wait(0.4);
    ASSERT_TRUE(glass.CanRevive());
    EXPECT_EQ(glass.GetRevivePoint(), (glass.transform.Position() + Vec3{0, 0.5f, 0}));
    glass.ResetItem();
    EXPECT_FALSE(glass.CanRevive());
    EXPECT_TRUE(glass.breakGlass->IsActive());
    // The same roll broke the glass above within 0.4 s. Now it gets a full second, five times the
    // break time, and the glass must hold.
    Roll({0, kAt - 2}, {0, 2});
    game->Wait(1);
    EXPECT_FALSE(glass.IsBroke()) << "Balls are let be until the next throw";
}

TEST_F(GlassHole, AnAimWhileTheTimerRunsCancelsTheBreak) {
    BreakableGlassHole& glass = PlaceGlass(0.5f);
    Roll({0, kAt - 2}, {0, 2});
    // Shorter than the break time of 0.5 s, so the aim comes before the break. The second after it
    // is long enough for a timer that was not cancelled to show.
    game->Wait(0.3);
    Bus().Fire(GameEvents::OnAimBall{});
    game->Wait(1);
    EXPECT_FALSE(glass.IsBroke());
}

}  // namespace
}  // namespace vorrkal
