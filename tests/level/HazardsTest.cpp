// The rules in which pickups, breakables, hazards and pads differ. What each does to a swarm is in ItemsTest.

#include "foundation/events/GameEvents.h"
#include "level/items/breakables/VaseObstacle.h"
#include "level/items/forces/RoadBumpObstacle.h"
#include "level/items/forces/WindowObstacle.h"
#include "level/items/hazards/FeatureHiddenWall.h"
#include "level/items/hazards/Lava.h"
#include "level/items/pickups/MagnetArea.h"
#include "playtest/Bot.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

// The fixture places one item on a road, rolls balls at it, lets game time pass, and then reads
// the live balls, the tallies in `heard` or the event counts. Balls come from Roll or RollIn for a
// set start and speed, or from playtest::Bot when the test needs a real throw.
class HazardsTest : public support::ItemTest {
protected:
    static constexpr float kAt = 24;
    static inline const Remote kRealPhysics{{"obstacles_fake_physics", "false"}};

    // The settings text goes into the entry as it is, so it must be valid JSON itself. The doubled
    // braces are how fmt prints single ones.
    void PlaceOne(const std::string& type, const Remote& remote = {}, const std::string& settings = "{}") {
        Place(fmt::format(R"({{"type": "{}", "at": {}, "settings": {}}})", type, kAt, settings), remote);
    }
    // The ball starts at z 18, six units short of the item, so at speed 15 it gets there after
    // about 0.4 seconds. The waits in the tests are built on that.
    Ball& RollIn(float speed = 15, BallType type = BallType::Ball) { return Roll({0, kAt - 6}, {0, speed}, type); }
    static Ball& Thrown() { return *BallContainer::Instance().GetPlayerBall(); }
};

// An item counts as acting if a Clone ball ends more than one unit from where it rests after
// crossing plain grass.
TEST_F(HazardsTest, OnlySomeItemsActOnWaitingBalls) {
    const std::pair<const char*, bool> kCases[] = {
        {"lava", true},       {"fish-trap", true}, {"spike-trap", true},  {"brick-wall", true}, {"speeder", true},
        {"vacuum", true},     {"swamp", false},    {"slow-strip", false}, {"fan", false},       {"pusher", false},
        {"road-bump", false}, {"vase", false},     {"coin", false},       {"jelly", false},     {"magnet", false}};
    // Gives the z at which the ball came to rest, or 0 if it was taken, switched off, popped, or
    // turned into a jelly or magnet ball. The ball starts at 18 and rolls forward, so 0 differs
    // from the grass result by far more than one unit and reads as "acts".
    const auto restingPlace = [this](const char* type) {
        PlaceOne(type);
        const Lease ball = Roll({1, kAt - 6}, {0, 20}, BallType::Clone);
        game->Wait(3);
        const bool isUntouched = ball && ball->gameObject.IsActive() && !ball->IsJelly() && !ball->IsMagnet();
        return isUntouched && heard.pops == 0 ? ball->transform.Position().z : 0;
    };
    const float undisturbed = restingPlace("grass");
    for (const auto& [type, acts] : kCases) EXPECT_EQ(std::abs(restingPlace(type) - undisturbed) > 1, acts) << type;
}

TEST_F(HazardsTest, AnItemThatTakesTheLastBallEndsTheLevel) {
    for (const char* type : {"lava", "brick-wall", "fish-trap", "spike-trap"}) {
        SCOPED_TRACE(type);
        PlaceOne(type);
        playtest::Bot(*game).Throw(0);
        // The item has to take a ball of type Ball here; the one spawned below is a clone, and it
        // must not keep the level alive.
        Thrown().type = BallType::Ball;
        BallPooling::Instance()->SpawnCloneBallsAtPosition(1, {5, 0.5f, 20}, {}, 0, 0, 0);  // No ball to play on with.
        game->Until("OnGameLost", 4);
    }
}

// With the new lava the ball is still there after 0.4 seconds, is below -1.5 after 1.9 and is gone
// after 2.1. With the old lava it is gone by the first check. The ball at x 2 must outlive both.
TEST_F(HazardsTest, LavaSinksABallOrTakesItAtOnceAndItsRoadFollows) {
    for (const bool isNew : {true, false}) {
        StartLevel(R"("start", "lava", "straight", "finish")", "", {{"new_lava_active", isNew ? "true" : "false"}});
        EXPECT_EQ(Item<LavaRoadPoolable>().lavaObject->transform.LocalPosition().y, isNew ? -0.5f : 0);
        game->Wait(1);
        Photograph(isNew ? "lava-road" : "lava-road-old");
        const Lease onTheCauseway = Roll({2, 19}, {0, 10}), ball = Roll({5, 30}, {0, 10});
        game->Wait(0.4);
        ASSERT_EQ(bool(ball), isNew);
        game->Wait(1.5);
        if (isNew) {
            EXPECT_LT(ball->transform.Position().y, -1.5f);
            EXPECT_NE(BallContainer::Instance().SortFarthestBall(), ball.Get()) << "It must not be aimed next";
        }
        game->Wait(0.2);
        EXPECT_FALSE(ball);
        EXPECT_TRUE(onTheCauseway);
    }
}

// Balls are pooled, so an item that still remembers a removed ball could go on acting on the next
// user of the same object.
TEST_F(HazardsTest, AReusedBallIsNeitherKilledNorPushed) {
    for (const char* type : {"lava", "fish-trap", "fan", "vacuum"}) {
        SCOPED_TRACE(type);
        PlaceOne(type);
        Ball& first = Roll({1, kAt + 0.3f}, {});
        game->Wait(0.1);
        BallContainer::Instance().ForceRemoveBall(&first);
        const Lease reused = Roll({4, 8}, {});
        // Without the same object coming back the rest would prove nothing, so this is an ASSERT.
        ASSERT_EQ(reused, &first);
        // Long enough for delayed work started at the first touch to run out. The reused ball lies
        // at z 8, 16 units short of the item, so any movement or shrinking must come from its
        // former life.
        game->Wait(2.5);
        ASSERT_TRUE(reused);
        EXPECT_LT(Distance(reused->transform.Position(), {4, Ball::kRadius, 8}), 0.01);
        EXPECT_EQ(reused->transform.LocalScale(), Vec3{1});
    }
}

TEST_F(HazardsTest, ABallIsRidOfTheItemThatARevivalTakesItFrom) {
    for (const char* type : {"fan", "button"}) {
        SCOPED_TRACE(type);
        Place(fmt::format(R"({{"type": "{}", "at": {}}}, {{"type": "chain-wall", "at": 28}})", type, kAt));
        playtest::Bot(*game).Throw(0);
        Ball& ball = Thrown();
        // The ball is set down at rest one unit past the item's centre, so that the item has hold
        // of it when it is disabled.
        ball.Body().MovePosition({0, Ball::kRadius, kAt + 1});
        ball.Body().SetVelocity({});
        game->Wait(0.1);
        ball.DisableAll();
        game->Wait(0.1);
        BallContainer::Instance().OnGameRevive({});
        game->Wait(0.3);
        // Revival puts the ball at z 16, before both the item and the wall. A fan that still held
        // it would have moved it off that spot within the 0.3 seconds.
        EXPECT_LT(Distance(ball.transform.Position(), {0, Ball::kRadius, 16}), 0.01);
        EXPECT_FALSE(ball.CastGroundRay());
    }
}

// As an ordinary item this wall takes three balls and gives out twelve, as the catalogue in
// ItemsTest expects. As a finish it takes all five, leaves only the ball not yet thrown, and its
// text stays at 0 instead of going negative.
TEST_F(HazardsTest, AFinishWallSwallowsOnWithoutHitPoints) {
    PlaceOne("brick-wall-weak");
    Item<FeatureHiddenWall>().IsFinish = true;
    for (const float x : {-2.2f, -1.1f, 0.f, 1.1f, 2.2f}) Roll({x, kAt - 4}, {0, 15});
    game->Wait(1);
    EXPECT_EQ(BallsInPlay(), 1);
    EXPECT_EQ(Item<FeatureHiddenWall>().HealthText->text, "0");
}

TEST_F(HazardsTest, ARealCrateNeedsSpeedButAnyBallWillDo) {
    PlaceOne("crate", kRealPhysics);
    const auto& crate = Item<FractureObstacle>();
    // At 2.8 the ball is too slow to break the crate. The clone below does it at 20, which shows
    // that speed matters and the ball's type does not.
    Roll({0.6f, kAt - 2.5f}, {0, 2.8f});
    game->Wait(2);
    EXPECT_TRUE(crate.gameObject.IsActive());
    Roll({-0.7f, kAt - 6}, {0, 20}, BallType::Clone);
    game->Wait(0.7);
    Photograph("real-crate");
    EXPECT_FALSE(crate.gameObject.IsActive());
    // The pieces are separate from the crate's own object: they show once it is hidden, and are
    // cleared away within ten seconds.
    const GameObject& piece = crate.pieces.rigidbodies.at(0)->gameObject;
    EXPECT_TRUE(piece.IsActive());
    game->Wait(10);
    EXPECT_FALSE(piece.IsActive());
}

TEST_F(HazardsTest, ThePowerPunchMultipliesARealVase) {
    PlaceOne("vase", {kRealPhysics[0], {"booster_powerPunch", "true"}});
    GameStatusHandler::Instance()->SetNextThrowPowerPunch(true);
    Bus().Fire(GameEvents::OnAimBall{Thrown()});
    RollIn();
    game->Wait(0.8);
    Photograph("real-vase");
    // The punch enlarges the one burst, so a single event of 20 is heard and not two smaller ones.
    EXPECT_EQ(heard.bursts, std::vector{20});
    EXPECT_TRUE(Item<VaseObstacle>().brokenObject->IsActive());
}

// The first ball meets the magnet after about 0.4 seconds, so it is still magnetic at 0.8 and no
// longer at 1.8. The late ball passes after that and must get nothing.
TEST_F(HazardsTest, AMagnetTakesRemoteValuesAndIsSpentAfterItsTime) {
    PlaceOne("magnet", {{"magnet_range", "12"}}, R"({"MagnetTime": 1})");
    const Ball& first = RollIn();
    game->Wait(0.8);
    EXPECT_TRUE(first.IsMagnet());
    EXPECT_EQ(GameStatusHandler::Instance()->MagnetData()->MagnetRange, 12);
    game->Wait(1);
    const Ball& late = RollIn();
    game->Wait(0.8);
    EXPECT_FALSE(first.IsMagnet() || late.IsMagnet());
}

TEST_F(HazardsTest, PipesShootOnlyIfTheButtonCameFirst) {
    PlaceOne("side-pipes");
    // This ball goes past at the side, x 4.5, before anything has rolled down the middle to the
    // button.
    Roll({4.5f, kAt}, {0, 15});
    game->Wait(1);
    RollIn(20, BallType::Clone);
    game->Wait(4);
    // Proves that the clone did press the button, so the missing balls are not just due to a bad
    // roll.
    EXPECT_EQ(game->EventCount("OnButtonPressed"), 1);
    EXPECT_EQ(heard.spawns, 0);

    PlaceOne("side-pipes");
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([this] { return !heard.bursts.empty(); }, 5));
    game->Wait(2);
    Photograph("pipes-filled");
    // The burst is announced well ahead of the balls: nothing has spawned two seconds later, and
    // two balls are there a tenth of a second after that.
    EXPECT_EQ(heard.spawns, 0);
    game->Wait(0.1);
    EXPECT_EQ(heard.spawns, 2);
    game->Wait(0.6);
    Photograph("pipes-shooting");
}

TEST_F(HazardsTest, ABumperSkipsTheBallItPushedLast) {
    PlaceOne("bumper");
    Ball& ball = Roll({0, kAt - 3}, {0, 4});
    game->Wait(0.6);
    EXPECT_LT(ball.Body().Velocity().z, -3.5f);
    game->Wait(0.2);
    // Sent back by hand at the same speed. This time the ball only rebounds from the solid body,
    // so it comes away slower than 3.5, where the first push gave it more.
    ball.Body().SetVelocity({0, 0, 4});
    game->WaitFor([&] { return ball.Body().Velocity().z < 0; }, 3);
    EXPECT_LT(ball.GetSpeed(), 3.5f);
}

TEST_F(HazardsTest, AThrowThatEndsOnABumpSwitchesItOffAndPlayGoesOn) {
    Place(R"({"type": "road-bump", "at": 8, "settings": {"ReduceSpeedPercentage": 3}})");
    playtest::Bot(*game).Throw(0);
    // Replaces the speed of the throw, so that the ball runs out of it on the bump at z 8.
    Thrown().Body().SetVelocity(kForward * 9.f);
    game->Until("OnAimBall");
    EXPECT_FALSE(Item<RoadBumpPiece>().collider->IsEnabled());
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 3));
    playtest::Bot(*game).Throw(0);
    game->Wait(0.7);
    EXPECT_GT(Thrown().transform.Position().z, 16);
    // A height of one radius means that the second ball rolled flat over the place and was not
    // lifted by the bump.
    EXPECT_NEAR(Thrown().transform.Position().y, Ball::kRadius, 0.01);
}

TEST_F(HazardsTest, AWindowStopsAndReportsABallWhileShutAndPassesOneWhileOpen) {
    PlaceOne("window");
    const Transform& pane = *Item<WindowObstacle>().windowObject;
    for (const bool isOpen : {false, true}) {
        const auto isAt = [&](bool top) { return std::abs(pane.LocalPosition().y - (top ? 3.5f : 1.2f)) < 0.01f; };
        // Waiting for the opposite end first makes sure that the pane has only just arrived, so it
        // does not start moving off while the ball is on its way.
        ASSERT_TRUE(game->WaitFor([&] { return isAt(!isOpen); }, 5) && game->WaitFor([&] { return isAt(isOpen); }, 5));
        const Ball& ball = RollIn(25);
        game->Wait(0.6);
        EXPECT_EQ(ball.transform.Position().z > kAt, isOpen);
        EXPECT_EQ(Reported("gate_hit").size(), 1u);
    }
}

}  // namespace
}  // namespace vorrkal
