// The foosball room, played on a short road: the kick-off, a figure's carry, the goal, and settings out of range.
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/rooms/FoosballRoad.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

// The quotes keep their backslashes because this text is placed inside a JSON string value,
// "FoosballBarData", and is parsed a second time from there. It names two positions while the bar
// has at least three figures, so one figure is left without a place.
constexpr std::string_view kBarData =
    R"({\"MotionTotalDuration\": 1.6, \"MotionWaitDuration\": 0.4, \"MotionFirstStep\": 50, \"MotionSecondStep\": 0, )"
    R"(\"MoveFirstStep\": 1.5, \"MoveSecondStep\": 0, \"TeammatesLocalPositions\": [)"
    R"({\"x\": -4, \"y\": 3.2, \"z\": 0}, {\"x\": 4, \"y\": 3.2, \"z\": 0}]})";

class Foosball : public ItemTest {
protected:
    // The settings go in as an argument of fmt::format, so their own braces are copied as they
    // are; only callers that build them with fmt have to double theirs. The subscription follows
    // StartLevel, so throwActions holds nothing from the loading. The list is not cleared when a
    // test starts the pitch a second time.
    void StartAtPitch(std::string_view settings = R"({"SpawnBallCount": 12, "FoosballBarData": ""})",
                      const Remote& remote = {}) {
        StartLevel(fmt::format(R"("start", {{"piece": "foosball", "settings": {}}}, "straight", "straight", "finish")",
                               settings),
                   "", remote);
        Bus().Subscribe<GameEvents::OnChangeThrowAction>(
            *game, [this](const GameEvents::OnChangeThrowAction& change) { throwActions.push_back(change.active); });
    }
    static FoosballRoad& Room() { return Item<FoosballRoad>(); }
    static FoosballBar& Bar() { return *Room().foosballBar; }
    /// The swarm comes in; its first ball is parked at the kick-off point and offered to the player.
    Ball& KickOff() {
        SendSwarm();
        game->Until("OnFoosballEntered", 5);
        EXPECT_EQ(BallsInPlay(), 0) << "The swarm is dropped";
        EXPECT_TRUE(Hub().IsInFoosball());
        game->Until("OnAimBall", 3);
        // The player's ball is fetched only after OnAimBall. The swarm that came in is gone by
        // then, so a pointer taken earlier could belong to a dropped ball.
        Ball& ball = *BallContainer::Instance().GetPlayerBall();
        EXPECT_LT(Distance(ball.transform.Position(), Room().playerBallPoint->Position()), 0.01f);
        EXPECT_EQ(BallsInPlay(), 1);
        EXPECT_TRUE(game->WaitFor(playtest::Bot::CanAim, 1));
        return ball;
    }
    /// Where bus events of those names came, in order.
    std::vector<std::string> Heard(std::initializer_list<std::string_view> names) const {
        std::vector<std::string> heardInOrder;
        // One pass over the game's output keeps the order and the repeats. A line without an event
        // reads as an empty name, which matches none of the names the tests ask for.
        for (const auto& line : output) {
            const std::string event = line.Get("event", "");
            if (std::ranges::count(names, event) > 0) heardInOrder.push_back(event);
        }
        return heardInOrder;
    }

    std::vector<bool> throwActions;
};

TEST_F(Foosball, AGoalReleasesItsBallsAndTheNextAimFollows) {
    StartAtPitch();
    game->Wait(0.5);
    Photograph("foosball-idle");
    KickOff();
    // The middle figure stands still in the ball's way, with its boots awake.
    Bar().StopMotion();
    Bar().SetDefaults();
    Play("throw 0");
    game->Wait(0.4);
    Photograph("foosball-in-play");
    game->Until("OnFoosballExited", 6);
    EXPECT_FALSE(Hub().IsInFoosball());
    game->Wait(1);
    EXPECT_GE(BallsInPlay(), 12) << "The goal releases its balls";
    // KickOff has already heard one OnAimBall, so the count so far goes in as the mark that the
    // new aim has to pass.
    game->Until("OnAimBall", 10, game->EventCount("OnAimBall"));
    const auto order = Heard({"OnFoosballEntered", "OnFoosballExited", "OnAimBall"});
    const auto exited = std::ranges::find(order, "OnFoosballExited");
    ASSERT_NE(exited, order.end());
    // The search starts at the exit, so the aim of the kick-off can't satisfy it: in entered, aim,
    // exited, aim it begins at the third and finds the fourth.
    EXPECT_NE(std::find(exited, order.end(), "OnAimBall"), order.end()) << "A new aim follows the goal";
    // A stop adds false and a restart adds true, so an odd size means a stop still open. The order
    // of the two is tested with the carry below.
    EXPECT_EQ(throwActions.size() % 2, 0u) << "Every stop of the throw watcher is followed by a restart";
    EXPECT_EQ(Time::Scale(), 1);
    PlayToTheEnd();
    EXPECT_GT(game->EventCount("OnGameWon"), 0);
}

TEST_F(Foosball, ATouchRestartsTheThrowWatcherAtTheEndOfTheCarry) {
    StartAtPitch();
    Ball& ball = KickOff();
    // Carried short of the goal, the ball rests without one: the restarted watcher loses the level.
    for (const auto& target : Bar().targetPoints)
        target->SetPosition(Room().playerBallPoint->Position() + kForward * 6.f);
    Play("throw 0");
    // The touch is reported by hand, so the test does not depend on a figure meeting the ball. The
    // stop and the slowed time are there as soon as the call returns, while the restart comes only
    // at the end of the carry.
    Bar().OnBallTouched(ball.gameObject);
    EXPECT_EQ(throwActions, std::vector{false});
    EXPECT_EQ(Time::Scale(), FoosballBar::kCarryTimeScale);
    ASSERT_TRUE(game->WaitFor([this] { return throwActions.size() == 2; }, 3));
    EXPECT_EQ(throwActions, (std::vector{false, true}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game->EventCount("OnFoosballExited"), 0);
    game->Until("OnGameLost", 10);
}

TEST_F(Foosball, TheKeeperStaysOnItsLineAndTheBarTakesItsSettings) {
    StartAtPitch(fmt::format(R"({{"SpawnBallCount": 5, "FoosballBarData": "{}"}})", kBarData));
    EXPECT_TRUE(Bar().teammates[0]->gameObject.IsActiveSelf());
    EXPECT_TRUE(Bar().teammates[1]->gameObject.IsActiveSelf());
    EXPECT_FALSE(Bar().teammates[2]->gameObject.IsActiveSelf()) << "Fewer positions than figures";
    EXPECT_EQ(Bar().teammates[1]->MoveTransform->LocalPosition(), (Vec3{4, 3.2f, 0}));
    KickOff();
    const FoosballGoalkeeper& keeper = *Room().goalkeeper;
    for (const float degrees : {-60.f, 60.f}) {
        playtest::Bot(*game).Aim(degrees);
        game->Wait(2);
        EXPECT_LE(keeper.KeeperPath().size(), 5u);
        const float fromHome = (keeper.transform.LocalPosition() - keeper.HomeLocalPosition()).x;
        // At the end of the line, or the last queued point within a step of it.
        EXPECT_LE(std::abs(fromHome), FoosballGoalkeeper::kReach + 1e-3f) << degrees;
        EXPECT_GE(std::abs(fromHome), FoosballGoalkeeper::kReach - keeper.radius) << degrees;
    }
    // Applying the settings again rebuilds the cycles with the figures' sensors on.
    Room().ResetItem();
    for (const auto& teammate : Bar().teammates) EXPECT_TRUE(teammate->GoalCollider->IsEnabled());
    EXPECT_TRUE(keeper.IsActive());
}

TEST_F(Foosball, ABarWithoutPositionsKeepsItsFiguresAndAnEmptyListTakesThemOff) {
    const std::string motion = R"(\"MotionTotalDuration\": 1.6, \"MotionWaitDuration\": 0.4)";
    // Three braces on each side give one real brace and the placeholder, so the bar gets the
    // motion values as one object. A missing list leaves the figures on; the list given as [] in
    // the second start has no place for any of them.
    StartAtPitch(fmt::format(R"({{"SpawnBallCount": 5, "FoosballBarData": "{{{}}}"}})", motion));
    for (const auto& teammate : Bar().teammates) EXPECT_TRUE(teammate->gameObject.IsActiveSelf());
    StartAtPitch(fmt::format(R"({{"SpawnBallCount": 5, "FoosballBarData": "{{{}, \"TeammatesLocalPositions\": []}}"}})",
                             motion));
    for (const auto& teammate : Bar().teammates) EXPECT_FALSE(teammate->gameObject.IsActiveSelf());
}

TEST_F(Foosball, RubbishKeepsSoundValues) {
    // Each case also carries a SpawnBallCount of -4 and a goalkeeper speed of -3, so the three bad
    // texts for the bar are tried together with two bad numbers, which must end as 20 and 8.
    const auto barData = [](std::string_view motion) {
        return fmt::format(R"({{"SpawnBallCount": -4, "FoosballBarData": "{{{}}}"}})", motion);
    };
    for (const std::string& settings :
         {barData(R"(\"MotionTotalDuration\": 0)"), barData(R"(\"MotionWaitDuration\": -1)"), barData("rubbish")}) {
        StartAtPitch(settings, {{"foosball_goalkeeper_speed", "-3"}});
        EXPECT_EQ(Room().spawnBallCount, 20) << settings;
        EXPECT_GT(Bar().motion.MotionTotalDuration, 0) << settings;
        EXPECT_GE(Bar().motion.MotionWaitDuration, 0) << settings;
        game->Wait(2);  // A cycle of no length would never let a frame end.
        EXPECT_EQ(Room().goalkeeper->speed, 8) << settings;
    }
}

}  // namespace
}  // namespace vorrkal
