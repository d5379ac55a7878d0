// The bottle throw road, played on a short road.
#include <set>

#include "playtest/Bot.h"
#include "roads/rooms/BottleThrowRoad.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/RoadTest.h"

namespace vorrkal {
namespace {

using Phase = BottleThrowRoad::Phase;

constexpr const char* kBottleRoad = R"("start", "bottle-throw", "straight", "finish")";
/// Along the road, just short of the bottle's entry.
constexpr float kBeforeEntry = 22;

class BottleThrowTest : public support::RoadTest {
protected:
    BottleThrowRoad& Load() {
        StartGame();
        LoadRoad("", kBottleRoad);
        return The<BottleThrowRoad>();
    }
    /// Sends a swarm in, and runs until the bottle breaks.
    BottleThrowRoad& BreakTheBottle() {
        BottleThrowRoad& bottle = Load();
        Play("throw 0");
        RollSwarm(12, kBeforeEntry, 12);
        game->Until("OnBottleThrowBottleBroken", 20);
        return bottle;
    }
    // Both sides are compared as IBallHolder pointers, so the cast turns the bottle's address into
    // that of its holder base before the comparison.
    bool Holds(const BottleThrowRoad& bottle) const {
        return &Hub().Holders().Active() == static_cast<const IBallHolder*>(&bottle);
    }
    static bool InputIsHeld() { return Hub().MovementController().IsInputHeld(); }
};

TEST_F(BottleThrowTest, SwallowsTheSwarmAndHoldsItUntilTheFirstBallIsOut) {
    BottleThrowRoad& bottle = Load();
    // The sign check below runs over these eight steps. Text i has to show kBallCounts[i], and
    // at() throws if either list is shorter than the steps.
    EXPECT_EQ(bottle.steps.size(), 8u);
    for (size_t i = 0; i < bottle.steps.size(); ++i)
        EXPECT_EQ(bottle.texts.at(i)->text, std::to_string(BottleThrowRoad::kBallCounts.at(i)));
    game->Wait(0.5);
    Photograph("bottle-throw-idle");

    Play("throw 0");
    RollSwarm(12, kBeforeEntry, 12);
    // Long enough for the swarm to reach the entry from kBeforeEntry, and short enough that the
    // bottle has not yet closed, so the photograph and the phase check both depend on this wait.
    game->Wait(0.6);
    Photograph("bottle-throw-swallowing");
    EXPECT_EQ(bottle.CurrentPhase(), Phase::Swallowing);
    EXPECT_TRUE(Holds(bottle));
    EXPECT_TRUE(InputIsHeld());
    EXPECT_FALSE(Hub().MovementController().IsThrowable());

    ASSERT_TRUE(game->WaitFor([&] { return bottle.CurrentPhase() == Phase::Rolling; }, 4));
    game->Wait(0.8);
    Photograph("bottle-throw-rolling");
    // Zero here means that no ball is still on its way in. It is not a total of the balls that
    // were swallowed.
    EXPECT_EQ(bottle.EnteredBallCount(), 0) << "Every ball is in the bottle";
    // No ball is registered while the bottle rolls, so the level would look lost. The active
    // holder's promise of balls has to cover the gap until the bottle breaks.
    EXPECT_TRUE(BallContainer::Instance().Balls().empty());
    EXPECT_TRUE(Hub().Holders().Active().PromisesBalls()) << "An empty road while it rolls is no loss";

    game->Until("OnBottleThrowBottleBroken", 10);
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
    EXPECT_TRUE(InputIsHeld());
    // Done comes while the input is still held. The checks at 0 s and 0.3 s must find it held, and
    // the aim must be back within 1 s more, which brackets the half second between 0.3 s and 1.3
    // s.
    ASSERT_TRUE(game->WaitFor([&] { return bottle.CurrentPhase() == Phase::Done; }, 5));
    EXPECT_TRUE(InputIsHeld()) << "The input comes back half a second after the first ball is out";
    game->Wait(0.3);
    EXPECT_TRUE(InputIsHeld());
    EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 1));
    // The bottle may stay the active holder after the aim is back, so its release gets a wait of
    // its own.
    EXPECT_TRUE(game->WaitFor([&] { return !Holds(bottle); }, 5));
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(BottleThrowTest, BreaksOnItsDrawnStepAndLetsThatStepsBallsOut) {
    BottleThrowRoad& bottle = BreakTheBottle();
    Photograph("bottle-throw-broken");
    const int step = bottle.BrokeStepIndex();
    // One index is the step drawn for the break, the other the step the bottle has reached. They
    // agree only if it broke where it was meant to.
    EXPECT_EQ(bottle.StepIndex(), step);
    EXPECT_FALSE(bottle.bottleModel->gameObject.IsActive());
    EXPECT_EQ(bottle.texts.at(size_t(step))->color, (Color{0, 1, 0, 1}));
    // The balls come out over time, so counting before the spawning ends would see only part of
    // them.
    ASSERT_TRUE(game->WaitFor([] { return !BallPooling::Instance()->IsSpawning(); }, 5));
    const int count = BottleThrowRoad::kBallCounts.at(size_t(step));
    EXPECT_EQ(bottle.SpawnedBallCount(), count);
    // The spawn count above is exact, but the balls in play are given a slack of two, for those
    // that have already left by now.
    EXPECT_GE(int(BallContainer::Instance().Balls().size()), count - 2);
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 6));
    EXPECT_TRUE(playtest::Bot(*game).PlayLevel().isWon);
}

TEST_F(BottleThrowTest, TheBreakingStepIsNeverOneOfTheFirstTwoOrTheLast) {
    // With the first road this makes 17 draws from the five steps 2 to 6. If all five were equally
    // likely, fewer than three different ones would turn up about twice in a million runs, so the
    // last check hardly ever fails by chance.
    std::set<int> steps{Load().BrokeStepIndex()};
    for (int load = 0; load < 16; ++load) {
        // Only the road is laid again, in the same running game, so the step has to be drawn with
        // the road and not once for each game.
        LoadRoad("", kBottleRoad);
        const int step = The<BottleThrowRoad>().BrokeStepIndex();
        EXPECT_GE(step, 2);
        EXPECT_LE(step, 6);
        steps.insert(step);
    }
    EXPECT_GE(steps.size(), 3u) << "It is drawn afresh for each level";
}

TEST_F(BottleThrowTest, ABallAfterTheClosingIsFrozenAndGoesWhenTheBottleStarts) {
    BottleThrowRoad& bottle = Load();
    RollSwarm(6, kBeforeEntry, 12);
    // The late ball must wait for this phase. Sent any sooner, it would be swallowed with the
    // others.
    ASSERT_TRUE(game->WaitFor([&] { return bottle.CurrentPhase() == Phase::Closed; }, 3));
    const Lease<Ball> late = RollSwarm(1, kBeforeEntry, 12).front();
    game->Wait(0.3);
    ASSERT_TRUE(late);
    // Frozen means that its body sleeps while the ball still counts as in play. It leaves the
    // container only once the bottle rolls.
    EXPECT_TRUE(late->Body().IsSleeping());
    EXPECT_TRUE(BallContainer::Instance().Contains(*late));
    ASSERT_TRUE(game->WaitFor([&] { return bottle.CurrentPhase() == Phase::Rolling; }, 3));
    // Either ending will do: the ball is gone altogether, or it lives on outside the container.
    // The lease is tested first because an ended one must not be dereferenced.
    EXPECT_FALSE(late && BallContainer::Instance().Contains(*late));
}

TEST_F(BottleThrowTest, ABallThatEntersAfterTheExitIsLetBe) {
    BottleThrowRoad& bottle = BreakTheBottle();
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 6));
    // The aim alone is not enough here. The bottle must also have stopped being the active holder,
    // or the check below that it does not take hold again would prove nothing.
    ASSERT_TRUE(game->WaitFor([&] { return !Holds(bottle); }, 5));
    GameConfigs::Instance().ballDestroyDistance = 1000;  // So that the swarm far ahead does not drop it.
    const Lease<Ball> late = RollSwarm(1, kBeforeEntry, 8).front();
    game->Wait(1.5);
    EXPECT_EQ(bottle.CurrentPhase(), Phase::Done);
    EXPECT_FALSE(Holds(bottle));
    EXPECT_FALSE(InputIsHeld());
    ASSERT_TRUE(late);
    EXPECT_TRUE(BallContainer::Instance().Contains(*late)) << "The spent bottle leaves it on the road";
}

}  // namespace
}  // namespace vorrkal
