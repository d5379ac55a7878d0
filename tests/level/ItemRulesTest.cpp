// The rules in which gates, walls, bursting items and triggers differ from one another.
#include "engine/render/Renderer.h"
#include "level/data/MaterialContainer.h"
#include "level/items/WallMultiplier.h"
#include "level/items/bursts/GiftBox.h"
#include "level/items/bursts/MultiplierBall.h"
#include "level/items/bursts/SpecialBall.h"
#include "level/items/bursts/WalkingGolem.h"
#include "level/items/gates/GateController.h"
#include "level/items/props/OptimizationColliderCustomData.h"
#include "level/items/props/ResizableObstacle.h"
#include "level/items/props/RoadWallObject.h"
#include "level/loader/LevelEditorItem.h"
#include "level/loader/LevelPatternLoader.h"
#include "playtest/Bot.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using Counts = std::vector<int>;

// Items stand at z 20 here, and most tests send balls at them with Hit, then compare what `heard`
// has tallied. Tests that loop over several items count on each placing to start those tallies
// anew.
class ItemRules : public support::ItemTest {
protected:
    // Empty settings are written as null, not as an empty object. The text is used whole, so it
    // may be any JSON value.
    void PlaceAt20(std::string_view type, std::string_view settings = "", const Remote& remote = {}) {
        Place(fmt::format(R"({{"type": "{}", "at": 20, "settings": {}}})", type, settings.empty() ? "null" : settings),
              remote);
    }
    // From z 16 at speed 20 the ball covers the four units to the item in about 0.2 seconds.
    Ball& Hit(BallType type = BallType::Ball, float x = 0) { return Roll({x, 16}, {0, 20}, type); }

    // A punched ball carries a copy of the trail as a child, and that child is found by the name
    // of its prefab.
    static int BallsWithPunchTrail() {
        const std::string& trail = BallContainer::Instance().PowerPunchTrail.Name();
        return int(std::ranges::count_if(BallContainer::Instance().Balls(),
                                         [&](const auto& ball) { return ball->transform.Find(trail); }));
    }
};

// One item and what a hit must bring out of it. `balls` is how many are spawned, and `reported` is
// the number in both the burst and the combo event; the two differ for the golem.
struct Reaction {
    const char *type, *settings;
    // Whether a ball of type Clone can set the item off. This is tested without a power punch.
    bool wakesForClone;
    int balls, reported, withTrail;  ///< Under a power punch of 2, with a ball-count upgrade of 5.
    int pops;
    // Event that must be reported exactly once; null leaves the check out.
    const char* analytics = nullptr;
};

// The gate doubles 10 to 20. The multiplier ball makes 3 times 2.5, rounded up from 7.5 to 8 and
// only then doubled to 16; its last value, 9, must play no part. The special ball doubles twice
// the upgrade of 5. The gift box, round gift box and chest keep their plain 25, 10 and 10, though
// half of the round one's balls get a trail. The golem spawns 24 but reports its plain 12.
constexpr Reaction kReactions[] = {
    {"gate", R"({"gateValue": 10})", true, 20, 20, 10, 2},
    {"multiplier-ball",
     R"({"ballCount": 3, "ballMultipliers": [{"Value": 2.5}, {"Value": 2.5}, {"Value": 2.5}, {"Value": 9}]})", false,
     16, 16, 8, 1, "multiplier_ball_hit"},
    {"special-ball", "", false, 20, 20, 10, 1},
    {"gift-box", "", true, 25, 25, 0, 1, "chestbox_hit"},
    {"round-gift-box", "", true, 10, 10, 5, 1, "giftbox_hit"},
    {"chest", "", true, 10, 10, 0, 1, "giftbox_hit"},
    {"golem", "", false, 24, 12, 12, 0},
};

TEST_F(ItemRules, EachTakesThePowerPunchInItsOwnWayAndOnlyOnce) {
    for (const Reaction& item : kReactions) {
        SCOPED_TRACE(item.type);
        PlaceAt20(item.type, item.settings, {{"booster_powerPunch", "true"}});
        // The ball counts in the table are worked out for this upgrade, so a change of it should
        // fail here and not in every row.
        ASSERT_EQ(BurstSize::OfUpgrade().balls, 5);
        playtest::Bot(*game).Aim(0);
        GameStatusHandler::Instance()->SetNextThrowPowerPunch(true);
        Hit();
        ASSERT_TRUE(game->WaitFor([&] { return heard.spawns == item.balls; }, 3)) << heard.spawns;
        EXPECT_EQ(BallsWithPunchTrail(), item.withTrail);
        // A second ball must add nothing: no spawns, no events, no pop and no second punch.
        Hit();
        game->Wait(1);
        EXPECT_EQ(heard.spawns, item.balls);
        EXPECT_EQ(heard.bursts, Counts{item.reported});
        EXPECT_EQ(heard.combos, Counts{item.reported});
        EXPECT_EQ(heard.pops, item.pops);
        if (item.analytics) {
            EXPECT_EQ(Reported(item.analytics).size(), 1u);
        }
    }
}

TEST_F(ItemRules, AGiftBoxAtTheCeilingCountsTheBallsItCannotMake) {
    PlaceAt20("gift-box");
    Hit();
    // Lowers the ceiling by all of the free room except five: with room for 200 it drops by 195.
    GameConfigs::Instance().maxLiveBalls -= BallPooling::Instance()->RoomForBalls() - 5;  // Room for five more.
    ASSERT_TRUE(game->WaitFor([&] { return !heard.combos.empty(); }, 5));
    EXPECT_LT(heard.spawns, 10);
    EXPECT_GE(BallPooling::Instance()->RoomForBalls(), 0) << "the ceiling holds";
    // The events tell of the full 25 even though fewer than ten balls were made.
    EXPECT_EQ(heard.bursts, Counts{25});
    EXPECT_EQ(heard.combos, Counts{25});
}

TEST_F(ItemRules, OnlySomeWakeForAWaitingBall) {
    // Each item is placed afresh, so balls spawned by one row cannot count for the next.
    for (const Reaction& item : kReactions) {
        PlaceAt20(item.type, item.settings);
        Hit(BallType::Clone);
        game->Wait(1);
        EXPECT_EQ(heard.spawns > 0, item.wakesForClone) << item.type;
    }
}

TEST_F(ItemRules, NothingIsLostWhenTheTouchingBallGoesAtOnce) {
    for (const Reaction& item : kReactions) {
        SCOPED_TRACE(item.type);
        // The one-second delay opens a gap between the touch and the new balls. During it no ball
        // may be left in play, and the game must still not end.
        PlaceAt20(item.type, item.settings, {{"chestandgiftbox_delay_second", "1"}});
        Ball& ball = Hit();
        // Takes away the ball waiting to be thrown, so that the one rolling in is the last.
        BallContainer::Instance().GetPlayerBall()->Remove(false);
        // The touch shows itself in different ways: a pop, a burst, or the ball falling from 20 to
        // below half of that.
        game->WaitFor([&] { return heard.pops > 0 || ball.GetSpeed() < 10 || !heard.bursts.empty(); }, 1);
        ball.Remove(false);
        game->Wait(2);
        EXPECT_EQ(game->EventCount("OnGameEnded"), 0);
        // Eight is the smallest yield in the table without a punch: the multiplier ball's 7.5,
        // rounded up.
        ASSERT_GE(BallsInPlay(), 8);
        // The new balls must come out near the item at z 20, even though the ball that touched it
        // no longer has a place of its own.
        for (const auto& fresh : BallContainer::Instance().Balls()) EXPECT_GT(fresh->transform.Position().z, 12);
    }
}

// The first two balls start level and at the same speed, so they touch in the same physics step
// and both are served. The third starts two units behind, arrives a tenth of a second later and
// gets nothing.
TEST_F(ItemRules, AnAddGateServesOneStepOfBalls) {
    PlaceAt20("gate", R"({"gateValue": 5})");
    Hit(BallType::Ball, -1);
    Hit(BallType::Ball, 1);
    Roll({2, 14}, {0, 20});
    game->Wait(1);
    EXPECT_EQ(heard.bursts, (Counts{5, 5}));
}

TEST_F(ItemRules, AGateThatAddsNothingFiresNoBallEvent) {
    // Multiplying by one and adding zero both leave the number of balls as it was.
    for (const char* settings : {R"({"gateType": 1, "gateValue": 1})", R"({"gateValue": 0})"}) {
        SCOPED_TRACE(settings);
        PlaceAt20("gate", settings);
        Hit();
        game->Wait(1);
        EXPECT_TRUE(heard.bursts.empty());
        EXPECT_TRUE(heard.combos.empty());
    }
}

// Tripling adds two balls for each one that enters, hence four bursts of 2. All of these balls
// then roll through the second gate while still marked, and it does not react.
TEST_F(ItemRules, AMultiplyGateKeepsItsBallsFromOtherGatesUntilItCloses) {
    Place(R"({"type": "gate-wide", "at": 20, "settings": {"gateType": 1, "gateValue": 3}},
             {"type": "gate-wide", "at": 24, "settings": {"gateValue": 7}})");
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) Hit(BallType::Ball, x);
    game->Wait(1.4);
    EXPECT_EQ(heard.bursts, (Counts{2, 2, 2, 2}));
    game->Wait(0.4);
    for (const auto& ball : BallContainer::Instance().Balls()) EXPECT_FALSE(ball->IsGateEffected);
    // The first gate is closed by now and the second is still unused, so this ball brings 7 and no
    // further 2.
    Hit();
    game->Wait(1);
    EXPECT_EQ(heard.bursts, (Counts{2, 2, 2, 2, 7}));
}

TEST_F(ItemRules, AGateOfUnknownTypeIsAMysteryThatSpreads) {
    // These lie on either side of the types 0 to 3 that the catalogue in ItemsTest uses. Both must
    // give a spread shot, as type 3 does.
    for (const int type : {-1, 4}) {
        PlaceAt20("gate", fmt::format(R"({{"gateType": {}}})", type));
        const auto& gate = Item<GateController>();
        EXPECT_EQ(gate.gateImage->sprite, gate.gateAssets.randomGateIcon);
        EXPECT_FALSE(gate.gateText->gameObject.IsActive());
        Hit();
        game->Wait(0.5);
        EXPECT_TRUE(GameStatusHandler::Instance()->IsSpreadShot());
    }
}

TEST_F(ItemRules, AWallServesFiveBallsAtAnySlantAndAgainAfterItsPool) {
    Place(R"({"type": "wall-left", "at": 20, "x": -6.5, "settings": {"value": 3, "wallType": 1}})");
    auto& wall = Item<WallMultiplier>();
    EXPECT_EQ(wall.wallText->text, "x3");
    // Rolls a ball at the wall and waits until its x speed turns positive, meaning that it has
    // bounced. All balls but the farthest are then removed, so that the next bounce meets a clear
    // road and one ball stays in play.
    const auto bounce = [this](Vec2 velocity) {
        Ball& ball = Roll({-4.5f, 17}, velocity);
        EXPECT_TRUE(game->WaitFor([&] { return ball.body->Velocity().x > 0; }, 1));
        game->Wait(0.1);
        for (const auto& rolling : BallContainer::Instance().GetAllBallsExceptFarthest()) rolling->Remove(false);
    };
    for (const Vec2 velocity : {Vec2{-60, 10}, {-45, 45}, {-28, 0}, {-5, 27}, {-3, 0}, {-9, 9}}) bounce(velocity);
    // Five bursts of 2 each, not the list 5 and 2, as the round brackets make it a count and a
    // value. There were six bounces, so the last one was served nothing.
    EXPECT_EQ(heard.bursts, Counts(5, 2));

    LevelPatternLoader::Instance()->ClearAndLoadLevelItems({wall.gameObject.Get<LevelEditorItem>().UID});
    game->Wait(0.2);
    // The pool must hand back the same wall. Only then does the sixth burst show that its count of
    // served balls was reset.
    ASSERT_EQ(&Item<WallMultiplier>(), &wall);
    bounce({-9, 9});
    EXPECT_EQ(heard.bursts, Counts(6, 2));
}

TEST_F(ItemRules, ADirectionalWallSendsAnUnannouncedFileAfterTheBallEvenOnceItIsGone) {
    Place(
        R"({"type": "wall-right", "at": 20, "x": 6.5, "settings": {"value": 3, "isDirectional": true, "ballThrowForce": 6}})");
    const Ball& ball = Roll({4, 18}, {10, 5});
    ASSERT_TRUE(game->WaitFor([&] { return heard.pops == 1; }, 1));
    game->Wait(0.1);
    // The wall goes back to its pool while it still owes balls; they must come all the same.
    GamePoolManager::Instance()->DespawnObj(Item<WallMultiplier>());
    const Vec3 way = Normalized(ball.body->Velocity());
    // Two balls are there at first, the one waiting and the one that bounced. The wall's three
    // follow at intervals of 0.2 seconds, which makes five.
    for (int count = 2; count <= 5; ++count, game->Wait(0.2)) EXPECT_EQ(BallsInPlay(), count);
    EXPECT_EQ(heard.spawns + std::ssize(heard.bursts) + std::ssize(heard.combos), 0);
    // Negating x turns the smallest into the largest, which finds the ball nearest the wall, the
    // last to come out.
    const Ball& last = **std::ranges::min_element(BallContainer::Instance().Balls(), {},
                                                  [](const auto& one) { return -one->transform.Position().x; });
    // Allows about 18 degrees between the last ball's course and that of the ball that bounced.
    EXPECT_GT(glm::dot(Normalized(last.body->Velocity()), way), 0.95);
}

TEST_F(ItemRules, TheMultiplierSwingsUpAndDown) {
    PlaceAt20("multiplier-ball");
    // Passing 2.0 on the way back to 3.0 is what tells a swing from a count that jumps back to its
    // start.
    for (const char* text : {"x3.0", "x2.0", "x1.0", "x2.0", "x3.0"})
        EXPECT_TRUE(game->WaitFor([&] { return Item<MultiplierBall>().multiplierText->text == text; }, 3.6)) << text;
}

TEST_F(ItemRules, APatrolLoopsUntilAMagnetThatMayPullItDoes) {
    Place(
        R"({"type": "special-ball", "at": 20, "settings": {"positions": [{"pos": [3, 0, 0]}, {"pos": [-3, 0, 0]}], "isMagnetEffected": true}},
             {"type": "special-ball", "at": 30, "settings": {"positions": [{"pos": [0, 0, 0]}]}})");
    SpecialBall &pulled = *Items<SpecialBall>().at(0), &fixed = *Items<SpecialBall>().at(1);
    // Coming to 3 a second time shows that the patrol goes round and does not stop at its last
    // position.
    for (const float x : {3.f, -3.f, 3.f})
        EXPECT_TRUE(game->WaitFor([&] { return std::abs(pulled.transform.Position().x - x) < 0.11f; }, 2.1));
    // The data read back must still hold the patrol as it was given, even while it runs.
    EXPECT_EQ(FromJsonText<PositionsData>(pulled.GetData()).positions.size(), 2u);

    Rigidbody& magnet = *BallContainer::Instance().GetPlayerBall()->body;
    for (int frame = 0; frame < 60; ++frame, game->Step()) {
        // Both items get the same pull on every frame, but only the first allows it in its
        // settings. The other has to stay at z 30.
        for (SpecialBall* item : {&pulled, &fixed}) item->OnMagneted({5, 50, 2}, magnet);
    }
    EXPECT_NEAR(pulled.transform.Position().z, 14, 2.5);
    EXPECT_NEAR(fixed.transform.Position().z, 30, 0.01);
}

TEST_F(ItemRules, GiftBallsLandOnARoadThatLiesLow) {
    for (const char* isOptimized : {"false", "true"}) {
        StartLevel(R"("start", "slope", "straight", "straight", "straight", "finish")",
                   R"({"type": "gift-box", "at": 55})", {{"new_path_optimization_on", isOptimized}});
        const Vec3 box = Item<GiftBox>().transform.Position();
        Ball& ball = *BallContainer::Instance().GetPlayerBall();
        playtest::Bot(*game).Throw(0);
        for (const float before : {42.f, 30.f, 18.f, 6.f}) {  // In hops, for the registry to keep track.
            ball.body->MovePosition(box + Vec3{0, Ball::kRadius, -before});
            game->Wait(0.15);
        }
        for (int frame = 0; frame < 240; ++frame, game->Step()) {
            // No ball may drop to the height of the box or below during 240 frames, which would
            // mean that it had missed the low road.
            for (const auto& one : BallContainer::Instance().Balls())
                ASSERT_GT(one->transform.Position().y, box.y) << isOptimized;
        }
        EXPECT_GE(BallsInPlay(), GiftBox::kBallCount);
    }
}

TEST_F(ItemRules, TriggersStartAndPauseItemsAndGroupsAndSkipTheRest) {
    // A rise of 40 units in ten seconds that waits for a trigger, used both by the single block
    // and by the group.
    const std::string move = R"("move": {"steps": [[0, 40, 0]], "seconds": 10, "triggered": true})";
    // The first trigger lists a ball, which has no such move, and a uid that nothing has. It must
    // skip both and still start 2 and 3. The second trigger is of type 1 and pauses them.
    Place(fmt::format(R"({{"type": "ball", "at": 70, "uid": 1}}, {{"type": "block", "at": 50, "uid": 2, {0}}},
        {{"group": "Pair", "at": 60, "uid": 3, {0}, "items": [{{"type": "block"}}]}},
        {{"type": "behaviour-trigger", "at": 20, "settings": {{"IdList": [1, 99, 2, 3]}}}},
        {{"type": "behaviour-trigger", "at": 40, "settings": {{"IdList": [2, 3], "behaviourTriggerType": 1}}}})",
                      move));
    const auto heights = [] {
        return Vec2{Items<ResizableObstacle>().at(0)->transform.Position().y,
                    Items<ResizableObstacle>().at(1)->transform.Position().y};
    };
    EXPECT_EQ(heights(), Vec2{});
    // A waiting ball is enough to start them, and it reaches the trigger after about 0.4 seconds.
    Roll({0, 18}, {0, 5}, BallType::Clone);
    game->Wait(1);
    Roll({0, 38.5f}, {0, 5});
    game->Wait(0.5);
    const Vec2 paused = heights();
    EXPECT_GT(std::min(paused.x, paused.y), 2);
    // Another ball over the first trigger must not set them going again.
    Hit(BallType::Ball, 3);
    game->Wait(1);
    EXPECT_EQ(heights(), paused);
}

TEST_F(ItemRules, PropsTolerateAnyChoice) {
    Place(R"({"type": "barrier", "at": 20}, {"type": "post", "at": 40})");
    const auto& materials = MaterialContainer::Instance().RoadWallMaterials;
    auto& wall = Item<RoadWallObject>();
    // 16 is the last valid choice, and 17, -1 and 1e30 fall back to 0. Fractions are cut off, not
    // rounded, so 15.9 gives 15.
    for (const auto& [text, index] : {std::pair{"17", 0}, {"-1", 0}, {"1e30", 0}, {"16", 16}, {"15.9", 15}}) {
        wall.SetData(fmt::format(R"({{"value": {}}})", text));
        EXPECT_EQ(wall.objectRenderer->materials.at(0), materials.at(index)) << text;
    }
    auto& post = Item<OptimizationColliderCustomData>();
    // Text that is no number counts as 0, while a number out of range switches off all three
    // colliders. The -1 stands for that, as it matches no index.
    for (const auto& [text, index] : {std::pair{"2", 2}, {"round", 0}, {"7", -1}}) {
        post.SetData(text);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(post.colliders[i]->IsActive(), i == index) << text;
    }
}

TEST_F(ItemRules, TheSpecialBallDressesLikeAVehicleSkin) {
    // The model's index moves on with the name: WHEEL must show skin 1 and CAR skin 2, with the
    // others hidden.
    for (size_t model = 1; const char* name : {"WHEEL", "CAR"}) {
        StartGame();
        // Bought before the item is placed, so that the item finds the skin already chosen when it
        // is made.
        SkinContainer::Instance().Purchase(*SkinContainer::Instance().GetSkinValueWithName(name), true);
        PlaceAt20("special-ball");
        game->Wait(1);
        Photograph(fmt::format("special-ball-{}", name));
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Item<SpecialBall>().skins[i]->IsActive(), i == model) << name;
        ++model;
    }
}

}  // namespace
}  // namespace vorrkal
