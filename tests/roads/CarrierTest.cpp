// The pieces that carry the swarm off the road and give it back: the helix tower, the whirl and the fan.
#include "content/items/Catalogue.h"
#include "engine/physics/Collider.h"
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/ramp/Ramp.h"
#include "roads/spiral/SpiralCarriers.h"
#include "session/balls/BallContainer.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

bool InputIsHeld() { return Hub().MovementController().IsInputHeld(); }

/// A piece that carries the balls, laid after the start, with its test's own road around it.
class Carrier : public ItemTest {
protected:
    // The count starts from zero and the subscription is made anew for each level, since some
    // tests start several levels in a loop and expect a single raise in each. The wait lets the
    // level settle before any ball is sent.
    void StartOn(std::string_view road, const Remote& remote = {}) {
        StartLevel(road, "", remote);
        pops = 0;
        Bus().Subscribe<GameEvents::OnCloneRaised>(Hub(), [this] { ++pops; });
        game->Wait(1);
    }
    /// Every ball in play is back on the road, at its height, past `line` along the road.
    static void ExpectAllBackOnTheRoad(float line) {
        const BallContainer& registry = BallContainer::Instance();
        for (const auto& ball : registry.Balls()) {
            if (!ball) continue;
            // A carrier marks the balls it holds as free, and may also exempt them from removal.
            // Both marks must be cleared when it gives a ball back, or the ball is not really in
            // play again.
            EXPECT_FALSE(ball->IsFree() || ball->IsDontDestroy());
            EXPECT_GT(ball->distance, line) << "It stalled in the piece";
            const Vec3 at = ball->transform.Position();
            EXPECT_NEAR(at.y, registry.GetDownPosition(at), 0.3f) << "It left the road";
            // Measured from the road's own point for that ball and not from x = 0, so the check
            // also holds after the right turn in kHelixRoad.
            EXPECT_LT(Length(at - registry.GetPosition(at)), kRoadWidth / 2) << "It passed through a wall";
        }
    }

    // How often OnCloneRaised came since StartOn. The carriers raise it once for the whole swarm,
    // not once for each ball.
    int pops = 0;
};

// The turn after the helix makes the thrown balls follow a bend, so the final check covers more
// than a straight run out.
constexpr std::string_view kHelixRoad = R"("start", "helix", "straight", "right", "straight", "finish")";
constexpr float kHelixEnd = 41;  // Along the road, where the piece begun at 20 leaves it.

TEST_F(Carrier, TheHelixCarriesTheSwarmDownAndThrowsItOntoTheRoad) {
    StartOn(kHelixRoad);
    Photograph("helix-idle");
    const SpiralMovement& helix = Item<SpiralMovement>();
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([&] { return helix.IsTriggered(); }, 3));
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(InputIsHeld());
    game->Wait(1.5);
    Photograph("helix-carrying");
    EXPECT_LT(Hub().Follower().transform.Position().y, -2) << "The rig must ride the leading ball down";
    // More than half of the swarm must be on the helix at the same moment, so it carries them
    // together and not one after another.
    EXPECT_GT(int(helix.Balls().size()), kSwarmSize / 2);
    // Completion and the return of the aim are two separate moments: the input is still held at
    // the first and must be free within a second after it.
    ASSERT_TRUE(game->WaitFor([&] { return helix.IsCompleted(); }, 6));
    EXPECT_TRUE(InputIsHeld()) << "The aim comes back only after the rig";
    ASSERT_TRUE(game->WaitFor([] { return !InputIsHeld(); }, 1));
    // An ended level also stops the wait, so a lost run fails at the count below and does not sit
    // out the 20 s.
    ASSERT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
    EXPECT_EQ(BallsInPlay(), kSwarmSize + 1) << "None may be lost on the helix";
    EXPECT_EQ(pops, 1);
    ExpectAllBackOnTheRoad(kHelixEnd);
    PlayToTheEnd();
}

TEST_F(Carrier, TheHelixIsTheSameForEveryQualityAndDescendsItsLength) {
    for (const int quality : {10, 2500, 40000}) {
        SCOPED_TRACE(quality);
        // A repeat of 1.25 is 450 degrees, one full turn and 90 more. From {8, 0, 0} that ends at
        // {0, -10, 8}, with the length of 10 taken off the height.
        const Helix helix{.quality = quality, .radius = 8, .repeat = 1.25f, .length = 10};
        const Vec3 start = helix.GetSpiralLerp(0), end = helix.GetSpiralLerp(1);
        EXPECT_NEAR(Length(start - Vec3{8, 0, 0}), 0, 1e-4f) << "It starts right of its axis";
        EXPECT_NEAR(Length(end - Vec3{0, -10, 8}), 0, 1e-4f) << "A turn and a quarter later, ahead of it";
        // The second helix leaves quality at its default, so the same progress must give the same
        // point whatever the quality.
        EXPECT_NEAR(
            Length(helix.GetSpiralLerp(0.3f) - Helix{.radius = 8, .repeat = 1.25f, .length = 10}.GetSpiralLerp(0.3f)),
            0, 1e-4f);
        // Along the way the distance from the axis stays at 8 and the height falls evenly with
        // progress, so p = 0.5 lies at -5.
        for (const float p : {0.1f, 0.5f, 0.9f}) {
            const Vec3 point = helix.GetSpiralLerp(p);
            EXPECT_NEAR(std::hypot(point.x, point.z), 8, 1e-3f);
            EXPECT_NEAR(point.y, -10 * p, 1e-4f);
        }
        // Progress past 1 gives exactly the end point, with no tolerance, so it is clamped and not
        // carried further round.
        EXPECT_EQ(helix.GetSpiralLerp(2), end) << "Progress is held to its ends";
    }
}

TEST_F(Carrier, ALaterBallIsCarriedAndThrownButLeavesTheRigAndTheAimAlone) {
    StartOn(kHelixRoad);
    const SpiralMovement& helix = Item<SpiralMovement>();
    SendSwarm();
    // Only a ball that arrives after completion counts as late, because by then the rig is done
    // and the aim is on its way back.
    ASSERT_TRUE(game->WaitFor([&] { return helix.IsCompleted(); }, 8));
    const Lease late = Roll({0, 20.5f}, {0, 10});
    // The lease is tested before the ball is read, since the ball may vanish while the game runs.
    // IsFree is the sign that the helix has caught it.
    ASSERT_TRUE(game->WaitFor([&] { return late && late->IsFree(); }, 1)) << "The helix must catch it";
    ASSERT_TRUE(game->WaitFor([] { return !InputIsHeld(); }, 2)) << "The aim comes back as it would without it";
    float thrownAt = 0;
    ASSERT_TRUE(game->WaitFor(
        [&] {
            // The height is noted on each check while the ball is still carried, so the last value
            // kept is the one just before the throw.
            if (late && late->IsFree()) thrownAt = late->transform.Position().y;
            return !late || !late->IsFree();
        },
        6));
    EXPECT_LT(thrownAt, -9) << "Carried down to the foot of the helix";
    EXPECT_FALSE(InputIsHeld());
    // The late ball must not raise a second pop, nor take the input again.
    EXPECT_EQ(pops, 1);
}

TEST_F(Carrier, AVortexSwingsABallRoundItsHelixAndLetsItGoAsItIs) {
    Place("");
    game->Wait(1);
    GameObject& pad = Hub().gameObject.AddChild("Vortex");
    pad.transform.SetPosition({0, Ball::kRadius, 40});
    auto& vortex = pad.Add<VortexMovement>();
    // With one turn and no length the helix is a flat circle of radius 3 round the pad, spanning x
    // from -3 to 3.
    vortex.helix = {.radius = 3, .repeat = 1, .length = 0};
    vortex.speed = 0.5f;
    vortex.power = 400;
    GameObject& trigger = pad.AddChild("Trigger");
    // Seen from the road the trigger is centred at x = 3, z = 38. The ball starts at x = 3, z = 32
    // with a speed of 8, so it gets there in about 0.75 s, well inside the wait of 2 s.
    trigger.transform.SetLocalPosition({3, 0, -2});
    auto& box = trigger.Add<BoxCollider>(Vec3{3, 3, 1});
    box.isTrigger = true;
    vortex.baseCollider = box;
    Ball& ball = Roll({3, 32}, {0, 8});
    ASSERT_TRUE(game->WaitFor([&] { return vortex.Balls().size() == 1; }, 2));
    EXPECT_TRUE(ball.IsFree());
    EXPECT_FALSE(ball.IsDontDestroy()) << "A vortex leaves the far-behind removal alone";
    // Starts at the ball's own x and keeps the smallest seen until the vortex lets go. Below -1.5
    // the ball must have crossed the axis at x = 0 and gone well into the far half of the circle.
    float leftmost = 3;
    ASSERT_TRUE(game->WaitFor(
        [&] {
            leftmost = std::min(leftmost, ball.transform.Position().x);
            return vortex.Balls().empty();
        },
        4));
    EXPECT_LT(leftmost, -1.5f) << "It must swing round the far side of the helix";
    // This is where a vortex differs from the helix and the fan, which clear the free mark when
    // they give a ball back.
    EXPECT_TRUE(ball.IsFree()) << "Let go as it is";
    EXPECT_GT(ball.GetSpeed(), 1) << "It rolls on";
}

constexpr std::string_view kFanRoad = R"("start", "fan", "straight", "finish")";
constexpr float kChasmEnd = 48;

TEST_F(Carrier, TheFanBlowsTheSwarmOverItsChasmAndHidesItsWindAfterwards) {
    // Both values of the remote switch must carry the swarm equally well. Only the detection of
    // the end point may differ.
    for (const bool isNewPath : {false, true}) {
        SCOPED_TRACE(isNewPath);
        StartOn(kFanRoad, {{"new_path_optimization_on", isNewPath ? "true" : "false"}});
        FanZone& fan = Item<FanZone>();
        // Finds the child anew on each call, so it can be polled while the fan switches the wind
        // on and off.
        const auto windIsOn = [&] { return fan.gameObject.transform.Find("Wind")->gameObject.IsActive(); };
        EXPECT_TRUE(windIsOn()) << "The fan shows its wind as it starts";
        if (isNewPath) Photograph("fan-idle");
        SendSwarm();
        ASSERT_TRUE(game->WaitFor([&] { return !fan.Balls().empty(); }, 3));
        game->Wait(0.5);
        if (isNewPath) Photograph("fan-carrying");
        EXPECT_EQ(pops, 1);
        EXPECT_TRUE(InputIsHeld());
        EXPECT_EQ(fan.IsEndPointDetected(), isNewPath) << "Only the new path drops the end point onto the ground";
        ASSERT_TRUE(game->WaitFor([&] { return fan.IsCompleted(); }, 6));
        ASSERT_TRUE(game->WaitFor([] { return !InputIsHeld(); }, 2));
        // The wind outlasts the aim: it is still showing when the input comes back, and is hidden
        // only later, within 4 s.
        EXPECT_TRUE(windIsOn());
        ASSERT_TRUE(game->WaitFor([&] { return !windIsOn(); }, 4));
        ASSERT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
        EXPECT_EQ(BallsInPlay(), kSwarmSize + 1) << "None may fall into the chasm";
        ExpectAllBackOnTheRoad(kChasmEnd);
    }
}

TEST_F(Carrier, ABallStillOverTheChasmAtTheFansSweepIsTakenOffOnlyWithTheNewPath) {
    for (const bool isNewPath : {true, false}) {
        SCOPED_TRACE(isNewPath);
        StartOn(kFanRoad, {{"new_path_optimization_on", isNewPath ? "true" : "false"}});
        const FanZone& fan = Item<FanZone>();
        SendSwarm();
        ASSERT_TRUE(game->WaitFor([&] { return fan.IsCompleted(); }, 6));
        // Caught late enough to be still on its way at the sweep, two seconds after the first arrival.
        game->Wait(0.3);
        // Starts inside the stretch of the fan, so it is caught almost at once. The limit of 0.15
        // s on the catch keeps the timing tight, and the check comes 2.3 to 2.45 s after
        // completion, just past the sweep.
        const Lease late = Roll({2, 28}, {0, 15});
        ASSERT_TRUE(game->WaitFor([&] { return late && late->IsFree(); }, 0.15)) << "The fan must catch it";
        game->Wait(2);
        // With the new path the sweep removes the ball and its lease ends. Without it the ball
        // lives on, but with both carrier marks cleared.
        EXPECT_EQ(bool(late), !isNewPath);
        if (late) {
            EXPECT_FALSE(late->IsFree() || late->IsDontDestroy()) << "Dropped where it was";
        }
        // Whichever path is taken, the sweep leaves the fan holding nothing.
        EXPECT_TRUE(fan.Balls().empty());
    }
}

}  // namespace
}  // namespace vorrkal
