// The cannon road, played on a short road.
#include "playtest/Bot.h"
#include "roads/rooms/CannonRoad.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/RoadTest.h"

namespace vorrkal {
namespace {

/// Along the road, just short of the cannon's trigger.
constexpr float kBeforeTrigger = 27;
/// Where the landing lies along the road with the template's settings.
constexpr float kLandingAt = 20 + 54;

class CannonRoadTest : public support::RoadTest {
protected:
    // The settings are pasted into the road as raw JSON, so even a rubbish value must be valid
    // JSON, such as a quoted string. With no settings the piece is laid by its bare name and keeps
    // its template's values. The doubled braces are literal braces to fmt.
    CannonRoad& Load(std::string_view settings = "", const Remote& remote = {}) {
        StartGame(remote);
        const std::string piece =
            settings.empty() ? R"("cannon")" : fmt::format(R"({{"piece": "cannon", "settings": {}}})", settings);
        LoadRoad("", fmt::format(R"("start", {}, "straight", "finish")", piece));
        return The<CannonRoad>();
    }
    bool Holds(const CannonRoad& cannon) const {
        return &Hub().Holders().Active() == static_cast<const IBallHolder*>(&cannon);
    }
    static bool InputIsHeld() { return Hub().MovementController().IsInputHeld(); }
    static int BallsPast(float z) {
        // Leases whose ball has gone count as not past. A ball exactly at z does not count either.
        const auto isPast = [z](const auto& ball) { return ball && ball->transform.Position().z > z; };
        return int(std::ranges::count_if(BallContainer::Instance().Balls(), isPast));
    }
};

TEST_F(CannonRoadTest, ShootsItsBallOverTheWaterAndItBurstsOnTheLanding) {
    // Thirty differs from the template's ten, so the count at the burst shows that the setting was
    // used.
    CannonRoad& cannon = Load(R"({"ballCount": 30})");
    game->Wait(0.5);
    Photograph("cannon-idle");
    EXPECT_FALSE(cannon.cannonBall->gameObject.IsActive());
    EXPECT_FALSE(cannon.targetMovePoint->gameObject.IsActive());

    Play("throw 0");
    const auto swarm = RollSwarm(8, kBeforeTrigger, 10);
    game->Wait(0.2);
    // The cannon takes the hold and the input as soon as balls arrive, before the show starts.
    EXPECT_TRUE(Holds(cannon));
    EXPECT_TRUE(InputIsHeld());
    ASSERT_TRUE(game->WaitFor([&] { return cannon.IsShowStarted(); }, 4));
    // The show puts one display ball on each point, however many balls rolled in.
    EXPECT_EQ(cannon.DisplayBallCount(), int(cannon.ballPoints.size()));
    Photograph("cannon-loaded");
    ASSERT_TRUE(game->WaitFor([&] { return cannon.cannonBall->gameObject.IsActive(); }, 2));
    game->Wait(1.2);
    Photograph("cannon-flying");
    EXPECT_EQ(cannon.DisplayBallCount(), 0) << "They merged into the cannon ball";
    EXPECT_TRUE(BallContainer::Instance().Balls().empty());
    EXPECT_TRUE(Hub().Holders().Active().PromisesBalls()) << "An empty road while it flies is no loss";
    // The line is 74 - 20 = 54 along the road. No ball may be past it before the burst, and all
    // thirty must be past it afterwards.
    EXPECT_EQ(BallsPast(kLandingAt - 20), 0);

    // Display balls raise OnBallSpawn too, so the baseline is taken after they have merged, and
    // the difference holds only the balls of the burst.
    const int spawnsBefore = game->EventCount("OnBallSpawn");
    game->Until("OnChangeThrowAction", 4);
    EXPECT_EQ(game->EventCount("OnBallSpawn") - spawnsBefore, 30);
    EXPECT_EQ(BallsPast(kLandingAt - 20), 30) << "They burst out on the landing, past the water";
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
    EXPECT_FALSE(cannon.cannonBall->gameObject.IsActive());
    // By the time the throw action changes, the cannon has already given up both the hold and the
    // input, so neither needs a further wait.
    EXPECT_FALSE(Holds(cannon));
    for (const auto& ball : swarm) EXPECT_FALSE(ball) << "Each ball that rolled in went into the cannon";
    Photograph("cannon-burst");
    EXPECT_FALSE(InputIsHeld());
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 6)) << "The farthest of them is offered once they rest";
    EXPECT_TRUE(playtest::Bot(*game).PlayLevel().isWon);
}

TEST_F(CannonRoadTest, BallsThatArriveDuringTheShowAreTakenWithoutAnotherShow) {
    CannonRoad& cannon = Load();
    // Taken before any ball is rolled, so the total below is the three rolled balls plus a single
    // set of display balls. A second show would add another set of ballPoints.size().
    const int spawnsBefore = game->EventCount("OnBallSpawn");
    const auto balls = RollSwarm(3, kBeforeTrigger, 6);
    ASSERT_TRUE(game->WaitFor([&] { return cannon.IsShowStarted(); }, 4));
    // A lease turns false once its ball is gone, so this waits until the cannon has taken all
    // three.
    ASSERT_TRUE(game->WaitFor([&] { return std::ranges::none_of(balls, [](const auto& b) { return bool(b); }); }, 2));
    EXPECT_EQ(cannon.DisplayBallCount(), int(cannon.ballPoints.size()));
    EXPECT_EQ(game->EventCount("OnBallSpawn") - spawnsBefore, 3 + int(cannon.ballPoints.size()));
}

TEST_F(CannonRoadTest, AReleaseOfNoBallsGivesTheInputBackAndLosesTheLevel) {
    // Zero is the lowest count that is accepted, unlike the negative one in the test below, which
    // falls back to the template.
    CannonRoad& cannon = Load(R"({"ballCount": 0})");
    EXPECT_EQ(cannon.ballCount, 0);
    Play("throw 0");
    // The event must come even when nothing is released, or the input would stay held. With no
    // balls on the road and none promised any more, the loss follows within 3 s.
    game->Until("OnChangeThrowAction", 10);
    EXPECT_FALSE(InputIsHeld());
    EXPECT_FALSE(Holds(cannon));
    EXPECT_TRUE(game->WaitFor([&] { return game->EventCount("OnGameLost") == 1; }, 3));
}

TEST_F(CannonRoadTest, KeepsItsTemplateForSettingsAndRemoteValuesOutOfRange) {
    // The last case pairs a good count of 12 with a bad vector, and the count still stays at ten:
    // one bad field turns down the settings as a whole.
    for (const char* rubbish : {R"({"ballCount": -3})", R"({"ballCount": 100000})", R"("rubbish")",
                                R"({"vector3": "north", "ballCount": 12})"}) {
        CannonRoad& cannon = Load(rubbish, {{"cannon_wait_duration", "-2"}});
        EXPECT_EQ(cannon.ballCount, 10) << rubbish;
        EXPECT_EQ(cannon.targetMovePoint->LocalPosition(), (Vec3{0, 0, 54})) << rubbish;
        EXPECT_EQ(RemoteValues::CannonWaitDuration(), 0.75f);
    }
    CannonRoad& cannon = Load(R"({"vector3": {"x": 1, "y": 0, "z": 50}, "ballCount": 25})");
    const std::string written = cannon.GetData();
    // What GetData writes must be readable by SetData and come out as the same text again, so
    // saving settings repeatedly does not change them.
    cannon.SetData(written);
    EXPECT_EQ(cannon.ballCount, 25);
    EXPECT_EQ(cannon.targetMovePoint->LocalPosition(), (Vec3{1, 0, 50}));
    EXPECT_EQ(cannon.GetData(), written);
}

}  // namespace
}  // namespace vorrkal
