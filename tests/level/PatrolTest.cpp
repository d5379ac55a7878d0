// The targets that walk a loop: how the stickmen fall and are put away, and what the monster eats.
#include "level/items/patrol/MonsterBall.h"
#include "level/items/patrol/Stickman.h"
#include "session/balls/BallContainer.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

class Patrolling : public ItemTest {
protected:
    /// Counts its stop notices from now on.
    int& Notices(IBehaviourStopper& item) {
        // The subscription belongs to the game, and the returned reference stays live, so a test
        // can read the count after later events. Calls for several items would add up in the same
        // counter.
        item.OnStopBehaviour.Subscribe(*game, [this] { ++notices; });
        return notices;
    }
    static bool IsShown(const Transform& part) { return part.gameObject.IsActive(); }

    int notices = 0;
};

// One row for each kind of stickman, which differ in when they report that their motion has
// stopped.
struct Fall {
    const char* type;
    int noticesAtHit;  ///< The other stops its motion once the fallen figure is hidden.
};

class StickmanFalls : public Patrolling, public testing::WithParamInterface<Fall> {};

// Two balls side by side, 0.55 to either side of the middle, reach the figure together, yet it may
// fall only once. Afterwards the ragdoll is hidden first and the whole item later, both timed from
// the hit.
TEST_P(StickmanFalls, OnceForTwoBallsAndIsPutAwayAfterThreeAndTenSeconds) {
    // Doubled braces are how fmt writes a single one.
    Place(fmt::format(R"({{"type": "{}", "at": 24, "turn": 180, "settings": {{"animIndex": 1}}}})", GetParam().type));
    game->Wait(1);
    StickmanBase& stickman = Item<StickmanBase>();
    const int& heardStop = Notices(stickman);
    int falls = 0;
    stickman.onFall.Subscribe(*game, [&falls] { ++falls; });
    Photograph(std::string(GetParam().type) + "-standing");

    Ball& first = Roll({-0.55f, 18}, {0, 20});
    Roll({0.55f, 18}, {0, 20});
    ASSERT_TRUE(game->WaitFor([&] { return stickman.IsUsed(); }, 2));
    const double hit = Time::Now();
    EXPECT_EQ(heardStop, GetParam().noticesAtHit);
    EXPECT_GT(first.body->Velocity().z, 15) << "The ball rolls on as it would have";
    EXPECT_NEAR(first.body->Velocity().x, 0, 0.01);
    for (const double at : {0.2, 0.5, 1.0}) {
        // Waits only for what is left of the time since the hit, so the time spent on photographs
        // does not add up. After the picture at 0.2, the next wait is at most 0.3.
        game->Wait(at - (Time::Now() - hit));
        Photograph(fmt::format("{}-falling-{:.1f}", GetParam().type, at));
    }
    EXPECT_EQ(falls, 1);
    EXPECT_TRUE(heard.bursts.empty());

    Rigidbody& root = stickman.ragdoll->Root();
    ASSERT_TRUE(game->WaitFor([&] { return !IsShown(root.transform); }, 4));
    EXPECT_NEAR(Time::Now() - hit, StickmanBase::kDieSeconds, 0.05);
    // For the plain stickman this shows that the notice is not sent twice; for the animated one it
    // is the first.
    EXPECT_EQ(heardStop, 1);
    ASSERT_TRUE(game->WaitFor([&] { return !IsShown(stickman.transform); }, 8));
    EXPECT_NEAR(Time::Now() - hit, StickmanBase::kHideSeconds, 0.05);
}

// The name comes from the notice count, and GoogleTest needs names to be unique, so a further row
// needs another way of naming.
INSTANTIATE_TEST_SUITE_P(Stickmen, StickmanFalls, testing::Values(Fall{"stickman", 1}, Fall{"stickman-animated", 0}),
                         [](const auto& row) { return row.param.noticesAtHit ? "Plain" : "Animated"; });

TEST_F(Patrolling, EachAnimationTypePlaysItsOwnClipAndOnlyARunWalks) {
    // The position in this table is the animIndex, so the order must match the numbers the item
    // understands.
    constexpr const char* kClips[] = {
        "Run",        "Idle1",     "Idle2", "WavyDance", "FootDance", "LayingSidePose", "LayingStraightPose",
        "ZombieWalk", "ZombieJump"};
    for (int type = 0; type < int(std::size(kClips)); ++type) {
        Place(fmt::format(
            R"({{"type": "stickman-animated", "at": 24, "turn": 180, "settings": {{"animIndex": {}, "positions": [{{"pos": [0, 0, 0]}}, {{"pos": [0, 0, 3]}}]}}}})",
            type));
        game->Wait(0.9);
        Photograph(fmt::format("stickman-animated-{}", kClips[type]));
        const AnimatedStickman& stickman = Item<AnimatedStickman>();
        EXPECT_EQ(stickman.animator->CurrentState(), kClips[type]);
        // All types get the same two way points, so only the clip decides who walks. Exact
        // equality is right here, as the others must not move at all.
        EXPECT_EQ(stickman.transform.Position().z == 24, type != 0) << kClips[type];
    }
}

// Way points are relative to the item, so 24 back is the world's origin and 12 back is z = 12.
// Both figures walk 3 units in the first second, from 24 to 21, but only the one bound for z = 12
// turns round to 180.
TEST_F(Patrolling, AWayPointAtTheWorldsOriginIsWalkedToWithoutATurn) {
    // Placed at z = 24, a point 24 back lies at the origin.
    for (const float back : {24.f, 12.f}) {
        Place(fmt::format(R"({{"type": "stickman", "at": 24, "settings": {{"positions": [{{"pos": [0, 0, {}]}}]}}}})",
                          -back));
        const Transform& stickman = Item<StickmanBase>().transform;
        game->Wait(1);
        EXPECT_NEAR(stickman.Position().z, 21, 0.2) << back;
        EXPECT_NEAR(stickman.EulerAngles().y, back == 24 ? 0 : 180, 0.5) << back;
    }
    // The last placement of the loop, whose point is 12 away. At 3 units a second it needs four
    // seconds, and five have passed by the check.
    const Transform& stickman = Item<StickmanBase>().transform;
    game->Wait(4);
    EXPECT_NEAR(stickman.Position().z, 12, 0.01) << "It stays at its only point";
}

// The monster stops once its count exceeds the limit. With a limit of 0, the first ball makes the
// count 1, which switches its collider off, and the second ball rolls through on the same line.
TEST_F(Patrolling, AMonsterEatsOneBallMoreThanItsLimitAndLeavesTheNextInPlay) {
    Place(R"({"type": "monster-ball", "at": 24, "turn": 180, "settings": {"EatLimit": 0}})");
    MonsterBall& monster = Item<MonsterBall>();
    const int& heardStop = Notices(monster);
    Ball& eaten = Roll({0, 16}, {0, 12});
    game->Wait(1);
    Ball& spared = Roll({0, 16}, {0, 12});
    game->Wait(1);
    EXPECT_EQ(monster.EatCount(), 1);
    EXPECT_FALSE(BallContainer::Instance().Contains(eaten));
    EXPECT_TRUE(BallContainer::Instance().Contains(spared));
    EXPECT_FALSE(monster.monsterCollider->IsEnabled());
    EXPECT_EQ(heardStop, 1);
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

// One ball is well within the limit of 3, so the loss comes from having no ball left and not from
// a monster that is full.
TEST_F(Patrolling, AMonsterThatEatsTheLastBallLosesTheLevel) {
    Place(R"({"type": "monster-ball", "at": 24, "turn": 180, "settings": {"EatLimit": 3}})");
    game->Wait(1);
    Play("throw 0");
    game->Until("OnGameLost", 5);
    EXPECT_EQ(Item<MonsterBall>().EatCount(), 1);
}

// The bad values are a speed of 0, no settings at all and a string where an object belongs. Each
// item must still come up in working order, and the level must be playable to its end.
TEST_F(Patrolling, BadSettingsGiveTheDefaults) {
    const std::string twelvePoses = [] {
        std::vector<std::string> poses(12, R"({"pos": [0, 1, 0]})");
        return fmt::format("[{}]", fmt::join(poses, ", "));
    }();
    Place(fmt::format(R"({{"type": "monster-ball", "at": 20, "x": -4, "settings": {{"Speed": 0}}}},
                         {{"type": "monster-ball", "at": 40, "x": -4}},
                         {{"type": "stickman", "at": 30, "x": 4, "settings": {{"bodyTransforms": {}}}}},
                         {{"type": "stickman-animated", "at": 50, "x": 4, "settings": ""}})",
                      twelvePoses));
    for (MonsterBall* monster : Items<MonsterBall>()) {
        EXPECT_EQ(monster->speed, MonsterBall::kDefaultSpeed);
        EXPECT_EQ(monster->patrol->speed, 3);
        EXPECT_EQ(monster->eatLimit, 10);
    }
    for (StickmanBase* stickman : Items<StickmanBase>()) EXPECT_TRUE(stickman->gameObject.IsActive());
    // The last body has taken y = 1 from its pose, so the list of twelve reaches to the end of the
    // ragdoll.
    EXPECT_NEAR(Item<Stickman>().ragdoll->Bodies().back()->transform.LocalPosition().y, 1, 0.001);
    SendSwarm();
    PlayToTheEnd();
}

}  // namespace
}  // namespace vorrkal
