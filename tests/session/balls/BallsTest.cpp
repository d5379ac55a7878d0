/*
 * Checks the life of balls in a running game: how waiting balls pop into batches, how balls keep
 * to the road, how they are removed, pooled and reused, and when an empty road loses the level.
 * The fixture clears the first level down to the player's ball, then places balls relative to it
 * and drives one into another. The registry lists the balls in play and keeps waiting ones apart,
 * while the factory makes balls singly or in batches that finish over time. Checks therefore
 * follow a wait, unless the point is that something happens at once.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/Pools.h"
#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"
#include "level/data/EffectData.h"
#include "level/data/LevelFile.h"
#include "level/data/ObstacleItem.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/items/pickups/MagnetArea.h"
#include "playtest/Bot.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/balls/Cloner.h"
#include "session/balls/CustomBall.h"
#include "session/balls/GamePoolTester.h"
#include "session/effects/LevelOptimizer.h"
#include "session/effects/PoolingSystem.h"
#include "session/effects/ShadowController.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelLoader.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "support/GameTest.h"

namespace {

using namespace vorrkal;
using testing::ElementsAre;

/// The first level, cleared of all but the player's ball.
class BallsTest : public support::GameTest {
protected:
    // Waits until the level has a leading ball, then removes the waiting balls, so that the counts
    // in a test start from one.
    void Start(const Remote& remote = {}) {
        StartGame(remote);
        ASSERT_TRUE(game->WaitFor([] { return Registry().GetFarthestBall() != nullptr; }, 10));
        // Walks over a copy, because removing a ball changes the registry's own list during the
        // loop.
        for (const auto& waiting : BallContainer::BallList(Registry().Clones()))
            Registry().ForceRemoveBall(waiting.Get());
    }

    static BallContainer& Registry() { return BallContainer::Instance(); }
    static BallPooling& Factory() { return *BallPooling::Instance(); }
    static Ball& Player() { return *Registry().GetPlayerBall(); }
    static int Listed() { return int(Registry().Balls().size()); }
    // Measures along z from where the player's ball is now, so it means ahead only while the road
    // runs that way. Call it before the player's ball is removed.
    static Vec3 Ahead(float distance, float across = 0) {
        return Player().transform.Position() + Vec3{across, 0, distance};
    }
    static Ball& Spawn(Vec3 position, Vec3 velocity = {}) {
        Ball& ball = *Factory().SpawnBallAtPosition(position, false, false);
        ball.body->SetVelocity(velocity);
        return ball;
    }
    // Puts a striker 1.5 behind the waiting ball at speed 15, so they meet within about 0.1
    // seconds. The striker stays in play and adds one to the count of listed balls.
    static void Hit(const Ball& waiting) { Spawn(waiting.transform.Position() - kForward * 1.5f, kForward * 15.f); }
    /// Plays that road instead, with so many waiting balls spread along it.
    void LoadRoad(const std::string& pieces, int waitingBalls) {
        std::string items = R"({"type": "ball", "at": 1})";
        // The balls stand 9 apart from 15 on and take turns across the road: x is 0, 3, -3, then 0
        // again. The ball at 1 is nearest the start and so becomes the player's.
        for (int i = 0; i < waitingBalls; ++i)
            items += fmt::format(R"(, {{"type": "ball", "at": {}, "x": {}}})", 15 + 9 * i, (i + 1) % 3 * 3 - 3);
        // Replaces the first level in the loader's memory, then restarts it. This works only while
        // the first level is the one being played.
        LevelLoader::Instance().patternDatas.at(0) =
            ParseLevelFile("test", fmt::format(R"({{"id": 1, "road": [{}], "items": [{}]}})", pieces, items));
        LevelLoader::Instance().RestartLevel();
        game->Wait(0.5);
    }
    bool IsLost() const { return game->EventCount("OnGameLost") > 0; }

    /// From now on, notes the events of batches.
    void Record() {
        EventBus::OnAnyFired().Subscribe(*game, [this](std::string_view name) {
            // Copies the name into a string, since a view may not outlive the event that passed
            // it.
            if (name.starts_with("OnBall") || name == "OnComboCounterUpdate") events.emplace_back(name);
        });
    }

    std::vector<std::string> events;
};

TEST_F(BallsTest, TheBallNearestTheStartIsThePlayersAndTheOthersWait) {
    StartGame();
    game->Wait(0.5);
    EXPECT_EQ(Player().type, BallType::Player);
    EXPECT_EQ(Listed(), 1);
    ASSERT_FALSE(Registry().Clones().empty());
    float before = Player().distance;
    for (const auto& waiting : Registry().Clones()) {
        // Each exchange hands back the previous distance and stores the current one. With the
        // player at 1 and waiting balls at 15 and 24, it checks 15 against 1 and then 24 against
        // 15, so the list must be in order and start no nearer than the player.
        EXPECT_GE(waiting->distance, std::exchange(before, waiting->distance));
        EXPECT_EQ(waiting->GetComponentsInChildren<Cloner>().size(), 1u);
    }
    // One shadow for each ball in the scene, waiting ones included.
    EXPECT_EQ(ShadowController::Instance()->Count(), Scene::Current().FindAll<Ball>().size());
}

TEST_F(BallsTest, AWaitingBallPopsOnceAndOnlyForAMovingBall) {
    // A pop gives three balls, and luck is off so that chance adds none.
    Start({{"count_upgrade_effects", "3"}, {"newShop_luck_max_count_in_level", "0"}});
    Ball& waiting = *Factory().SpawnCloneBallAtPosition(Ahead(6));
    Ball& other = *Factory().SpawnCloneBallAtPosition(Ahead(6, 1.2f));
    // A waiting ball pushed towards its neighbour. Its movement alone must not pop the other.
    other.body->SetVelocity(-kRight * 2.f);
    game->Wait(0.5);
    Registry().ForceRemoveBall(&other);
    ASSERT_TRUE(waiting.IsCloneBall());

    Hit(waiting);
    // Begins after the striker has been spawned, so that events fired while making it stay out of
    // the list.
    Record();
    game->Wait(0.3);
    EXPECT_THAT(events, ElementsAre("OnBallCountUpdate", "OnBallSpawn", "OnBallSpawn", "OnBallBatchSpawned",
                                    "OnComboCounterUpdate", "OnBallSpawn"));
    EXPECT_EQ(waiting.type, BallType::Ball);
    // The player's ball, the striker, three from the pop, and the waiting ball itself, which joins
    // the play as the last of the list.
    EXPECT_EQ(Listed(), 6);
    EXPECT_EQ(Registry().Balls().back()->BallUniqueID(), waiting.BallUniqueID());
    // The same ball is now an ordinary one, so a second strike must not start another batch.
    Hit(waiting);
    game->Wait(0.3);
    EXPECT_EQ(game->EventCount("OnBallBatchSpawned"), 1);
}

TEST_F(BallsTest, APopFansOutForwardsAndSettlesOnTheRoad) {
    Start({{"count_upgrade_effects", "25"}, {"newShop_luck_max_count_in_level", "0"}});
    const Vec3 origin = Ahead(5);
    Hit(*Factory().SpawnCloneBallAtPosition(origin));
    game->Wait(0.6);
    Photograph("pop");
    std::array<int, 2> onSide{};
    for (const auto& ball : Registry().Balls()) {
        if (ball == &Player()) continue;
        EXPECT_LT(ball->GetSpeed(), 20);
        EXPECT_GT(ball->transform.Position().z, origin.z - 1.5f);
        // The comparison serves as the index: 0 for balls at or left of the pop, 1 for those to
        // its right. With the striker and the popped ball there are 27 to share out, so ten on
        // each side rules out a lopsided fan.
        ++onSide[ball->transform.Position().x > origin.x];
    }
    EXPECT_THAT(onSide, testing::Each(testing::Ge(10)));

    game->Wait(4.4);
    for (const auto& ball : Registry().Balls()) {
        EXPECT_LT(ball->GetSpeed(), 0.15f);
        // Compares each ball with the road point at its own stored distance, which catches a stale
        // distance as well as a ball that has strayed.
        EXPECT_LT(Distance(ball->transform.Position(), Registry().GetPointAtDistance(ball->distance)), 6.25f);
    }
}

TEST_F(BallsTest, NoBallOfALargeSwarmLeavesTheRoad) {
    StartGame({{"count_upgrade_effects", "60"}});
    LoadRoad(R"("start", "straight", "right", "up", "left", "down", "straight", "finish")", 14);
    size_t largest = 0;
    EveryLateFrame().Subscribe(*game, [&] {
        largest = std::max(largest, Registry().Balls().size());
        for (const auto& ball : Registry().Balls()) {
            // Stops checking after the first failure, which would otherwise repeat for each ball
            // and frame, and once the level is finished.
            if (HasFailure() || GameStatusHandler::Instance()->IsFinished()) return;
            const Vec3 offset = ball->body->Position() - Registry().GetPosition(ball->body->Position());
            EXPECT_LT(Length(WithY(offset, 0)), 6.f) << ball->distance;
            // The centre of a ball rolling on the road is one radius above it.
            EXPECT_NEAR(offset.y, Ball::kRadius, 0.3f) << ball->distance;
        }
    });
    EXPECT_TRUE(playtest::Bot(*game).PlayLevel().isWon);
    EXPECT_GT(largest, 150u);
    // The subscriber belongs to the game and refers to a local variable. The game has to end here,
    // before that variable goes out of scope.
    game.reset();
}

TEST_F(BallsTest, ACarFacesTheWayItDrivesAndGoesBackToThePoolWithItsBall) {
    Start();
    const SkinValue& skin = *SkinContainer::Instance().GetSkinValueWithName("CAR");
    auto& car = Factory().SpawnBallAtPositionWithSkin(Ahead(4), skin).gameObject.Get<CustomBall>();
    Factory().SetCloneBallValues(car);
    car.body->SetVelocity(kRight * 4.f);
    Registry().UpdateCostumeMovements();
    game->Wait(0.3);
    EXPECT_LT(Angle(car.Skin().Forward(), kRight), 1);
    // The skin is an object of its own that is moved along with the ball, so its place and its
    // return to the pool both have to be checked.
    EXPECT_LT(Distance(car.Skin().Position(), car.transform.Position()), 1e-3f);
    car.Remove(false);
    EXPECT_FALSE(car.Skin().gameObject.IsActive());
}

TEST_F(BallsTest, ALevelEndBallPopsIntoItsOwnCountAndGoes) {
    Start({{"newShop_luck_max_count_in_level", "0"}});
    Ball& prize = *Factory().SpawnCloneBallAtPosition(Ahead(6));
    // The lease turns false once this use of the ball ends. The plain reference can't show that,
    // as it would still name the pooled object.
    const Lease<Ball> use = prize;
    prize.LevelEndBallCount = 12;
    prize.SetReachableLevelEndBall();
    Spawn(Ahead(3), kForward * 15.f);
    game->Wait(0.4);
    EXPECT_FALSE(use);
    // The player's ball, the striker and the twelve from the prize. Unlike an ordinary waiting
    // ball, the prize doesn't join them.
    EXPECT_EQ(Listed(), 14);
    EXPECT_EQ(Registry().Balls().back()->gameObject.name, ReachableLevelEnd::Instance().LevelEndBall().Name());
}

TEST_F(BallsTest, ABurstIsReportedAtOnceAndThePunchMarksTheBallsItAdded) {
    Start({{"booster_powerPunch", "true"}});
    // Names the player's ball as the aimed one, so that the punch has a ball to lift.
    Bus().Fire(GameEvents::OnAimBall{Player()});
    Bus().Fire<GameEvents::OnSetNextThrowPowerPunch>();
    const Vec3 ground = Player().transform.Position();
    game->Wait(0.42);
    EXPECT_GT(Player().transform.Position().y, ground.y + 3);
    game->Wait(0.5);
    EXPECT_LT(Distance(Player().transform.Position(), ground), 1e-3f);

    Record();
    std::vector<int> attachments;
    BallBatch batch{Ahead(4), launch::Along(kForward)};
    batch.onComplete = [&](const BallBatch::Balls& balls) {
        // Notes 1 for a ball that carries the trail and 0 for one without, in the order of the
        // finished batch.
        for (const auto& ball : balls) attachments.push_back(ball->transform.Find("PowerPunchTrail") != nullptr);
    };
    Factory().Burst(BurstSize(2).Punched(), batch);
    // Checked before any frame has run: the burst announces its count at once, while its balls are
    // still to come.
    EXPECT_THAT(events, ElementsAre("OnBallCountUpdate", "OnComboCounterUpdate"));
    // An empty batch with the same callback finishes here, and adds nothing to the notes because
    // it has no balls.
    Factory().SpawnBatch(0, batch);
    game->Wait(0.2);
    // Two balls from the burst itself come first, then the two that the punch added, and only
    // those carry the trail.
    EXPECT_THAT(attachments, ElementsAre(0, 0, 1, 1));
}

TEST_F(BallsTest, BallsAboveTheCeilingAreCountedButNotMadeAndTheirBatchStillEndsAsABatchOfNoneDoesAtOnce) {
    Start();
    // The player's ball takes one of the ten places, which leaves nine for the batches below.
    GameConfigs::Instance().maxLiveBalls = 10;
    std::vector<int> made, counted, combos;
    Bus().Subscribe<GameEvents::OnBallBatchSpawned>(*game, [&](const auto& batch) { counted.push_back(batch.Count); });
    Bus().Subscribe<GameEvents::OnComboCounterUpdate>(*game, [&](const auto& combo) { combos.push_back(combo.Count); });
    const auto batch = [&] {
        BallBatch batch{Ahead(4), launch::Along(kForward)};
        batch.onComplete = [&](const BallBatch::Balls& balls) { made.push_back(int(balls.size())); };
        return batch;
    };
    Factory().Pop(BurstSize(std::numeric_limits<int>::max()), batch());
    Factory().SpawnBatch(0, batch());      // A portal's count that the power punch floored to 0.
    Factory().Pop(BurstSize(0), batch());  // A pop of no balls ends its batch, and says nothing.
    // Only the two empty batches have ended so far; the huge pop is still making its balls.
    EXPECT_THAT(made, ElementsAre(0, 0));
    Factory().Pop(BurstSize(5), batch());
    game->Wait(0.5);
    // The huge pop has claimed all nine free places, so the pop of five gets none and ends first,
    // as the third 0. The huge one ends last with 9.
    EXPECT_THAT(made, ElementsAre(0, 0, 0, 9));
    // The events carry the number asked for, not the number made, so the score of a pop doesn't
    // suffer from the ceiling.
    EXPECT_THAT(counted, ElementsAre(5, std::numeric_limits<int>::max()));
    EXPECT_THAT(combos, ElementsAre(5, std::numeric_limits<int>::max()));
    EXPECT_EQ(Listed(), 10);
}

TEST_F(BallsTest, ABatchWhoseBallsCannotBeMadeStillEnds) {
    Start();
    int ended = 0, announced = 0;
    Bus().Subscribe<GameEvents::OnBallBatchSpawned>(*game, [&] { ++announced; });
    BallBatch batch{Ahead(4), launch::Along(kForward)};
    batch.make = [] { return nullptr; };
    // Adds one only when the list is empty, so the sum shows both that the batch ended and that no
    // null ball was passed on.
    batch.onComplete = [&](const BallBatch::Balls& balls) { ended += balls.empty(); };
    Factory().Pop(BurstSize(3), batch);
    game->Wait(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(BallsTest, ASidePipeBallIsListedOnceAndHasOneShadow) {
    Start({{"count_upgrade_effects", "1"}});
    const size_t shadowsBefore = ShadowController::Instance()->Count();
    Factory().SpawnCloneBallsAtPosition(1, Ahead(6), kForward, 0, 0, 0);
    game->Wait(0.2);
    Ball& piped = *Registry().Balls().back();
    // The piped ball lies farther ahead and is in the list, but while it waits it must not count
    // as the leading ball.
    EXPECT_EQ(Registry().GetFarthestBall(), &Player());
    Hit(piped);
    game->Wait(0.3);
    EXPECT_EQ(piped.type, BallType::Ball);
    EXPECT_EQ(Listed(), 4);  // The player's ball, the piped one and its pop's one ball.
    // New since the count was taken are the shadows of the piped ball, the striker and the ball
    // from the pop. A second shadow for the piped ball would make four.
    EXPECT_EQ(ShadowController::Instance()->Count(), shadowsBefore + 3);
}

TEST_F(BallsTest, AReusedBallIsCleanAndNothingOfItsLastUseReachesIt) {
    Start();
    Ball& ball = Spawn(Ahead(4), kForward * 20.f);
    // The look and the balance are taken before the changes below, as the values to compare with
    // after the reuse.
    const MaterialPtr look = ball.meshRenderer->materials[0];
    const float balance = Currency::Instance().CurrentCurrency();
    Cloner::AttachTo(ball);
    ball.SetLavaBall();
    ball.SpawnPowerPunchModel();
    ball.ConstraintFree();
    ball.ChangeSpeed(300, 1);
    // Would shrink the ball over 0.2 seconds and then remove it. The ball goes back to the pool
    // first, so the effect must not finish on its next use.
    ball.OnEffected({.effectScaleDownDuration = 0.2f, .effectTargetScale = 0.1f, .effectRemoveOnEffectEnded = true});
    ball.OnTriggerMoneyClaim(0.2f, 0.1f);
    ball.Remove(false);

    const Lease<Ball> again = Spawn(Ahead(4));
    // Everything below depends on getting the very same object back; with another ball the checks
    // would prove nothing.
    ASSERT_EQ(again.Get(), &ball);
    // Longer than the 0.2 seconds of the shrinking and of the claim, so anything left running
    // would show by now.
    game->Wait(0.3);
    ASSERT_TRUE(again);
    EXPECT_EQ(ball.GetSpeed(), 0);
    EXPECT_FALSE(ball.IsFree());
    EXPECT_EQ(ball.transform.LocalScale(), Vec3{1});
    EXPECT_EQ(ball.meshRenderer->materials[0], look);
    EXPECT_THAT(ball.GetComponentsInChildren<Renderer>(), ElementsAre(ball.meshRenderer.Get()));
    EXPECT_TRUE(ball.meshRenderer->IsEnabled());
    EXPECT_GT(Currency::Instance().CurrentCurrency(), balance) << "the claim still pays";
    Hit(ball);
    game->Wait(0.15);
    // The cloner attached in the first use must be gone: a strike on the reused ball starts no
    // pop.
    EXPECT_EQ(game->EventCount("OnBallCountUpdate"), 0);
}

TEST_F(BallsTest, OnlyHeldBallsAreLimitedAndPutOnTheRoad) {
    Start();
    Ball& held = Spawn(Ahead(3, -2) + kUp, kForward * 40.f);
    Ball& free = Spawn(Ahead(3, 0) + kUp, kForward * 40.f);
    Ball& unlimited = Spawn(Ahead(3, 2), kForward * 40.f);
    free.OnTriggerFree();
    unlimited.LockClampSpeed();
    // Runs the registry's pass by hand with no frame in between, so differences come from this
    // pass and not from drag or collisions.
    Registry().ReUpdatePositions();
    // The held ball is brought from 40 down to about 28 and set on the road. The free ball keeps
    // both its speed and its height, and the unlocked one loses hardly any speed.
    EXPECT_NEAR(held.GetSpeed(), 28, 1);
    EXPECT_FLOAT_EQ(held.body->Position().y, held.downValue);
    EXPECT_EQ(free.GetSpeed(), 40);
    EXPECT_GT(free.body->Position().y, free.downValue + 0.9f);
    EXPECT_GT(unlimited.GetSpeed(), 39);
}

TEST_F(BallsTest, AFastBallHugsAHillBetweenTheRegistrysPasses) {
    StartGame();
    LoadRoad(R"("start", "up", "straight", "finish")", 0);
    Ball& ball = Spawn(Ahead(3), kForward * 28.f);
    // Without drag the ball keeps the speed it needs to climb the hill and reach 45.
    ball.body->SetDrag(0);
    float highest = 0;
    while (ball.distance < 45) {
        game->Step();
        const Vec3 shown = ball.transform.Position();
        highest = std::max(highest, shown.y - Registry().GetPointAtDistance(0).y);
        ASSERT_NEAR(shown.y, Registry().GetDownPosition(shown), 0.2f) << ball.distance;
        // Also ends the loop when a ball gets stuck, which would otherwise never reach 45.
        ASSERT_GT(ball.GetSpeed(), 1);
    }
    // Proves that the ball really climbed, since on a flat road the height check above would pass
    // without testing anything.
    EXPECT_GT(highest, 2);
}

TEST_F(BallsTest, BallsFarBehindAreDroppedUnlessSpared) {
    Start();
    const auto at = [](float distance) {
        Ball& ball = Spawn(Ahead(3));
        // Written over the real distance. No frame runs before the balls are dropped, so nothing
        // works it out afresh from the position.
        ball.distance = distance;
        return Lease(ball);
    };
    // With the leader at 100 the limit is 25 behind: 74.9 goes and 75 stays. Two neighbours in the
    // list are both to go, which would catch a loop that skips the ball after a removed one.
    const auto dropped = at(74.9f), next = at(10), kept = at(75), spared = at(10), thrown = at(10);
    const auto tied = at(100), leader = at(100), doomed = at(200);
    spared->SetDontDestroy(true);
    thrown->gameObject.SetLayer(layer::kThrowBall);
    // At 200 it is the farthest of all, but a ball already marked as dying must not become the
    // leader.
    doomed->isPreDead = true;
    // Two balls share the distance 100, and the one spawned later is expected to lead.
    ASSERT_EQ(Registry().SortFarthestBall(), leader.Get());
    Registry().SetFarhestBall(*leader);
    Registry().DestroyUseless();
    EXPECT_FALSE(dropped || next);
    EXPECT_TRUE(kept && spared && thrown && tied);
}

TEST_F(BallsTest, AHazardThatTakesTheLastBallLosesAtOnceAndAReviveBringsOneBack) {
    Start();
    Player().Remove(true);
    // No frame has run since the removal, so the loss doesn't wait for a later update.
    EXPECT_TRUE(IsLost());
    Registry().OnGameRevive();
    ASSERT_EQ(Listed(), 1);
    EXPECT_TRUE(Player().gameObject.IsActive());
    EXPECT_EQ(Player().gameObject.Layer(), Ball::BALL_LAYER);
}

TEST_F(BallsTest, AHazardThatTakesTheLastBallWaitsForThePromisedOnes) {
    Start();
    auto& pipe = GameObject::Create("Pipe").Add<ObstacleItem>();
    // The piece vouches for balls still to come. As long as the promise stands, an empty road is
    // not a loss.
    Registry().PromiseBalls(pipe);
    Player().Remove(true);
    game->Wait(2);
    EXPECT_FALSE(IsLost()) << "The piece still holds the swarm";
    Registry().EndPromise(pipe);
    game->Wait(2);
    EXPECT_TRUE(IsLost());
}

TEST_F(BallsTest, AnEmptyRoadIsLostOnlyOnceNoBallIsPromised) {
    Start();
    auto& piece = GameObject::Create("Cannon").Add<ObstacleItem>();
    // Taken now, because it is measured from the player's ball, which is about to be removed.
    const Vec3 mouth = Ahead(4);
    Registry().PromiseBalls(piece);
    Player().Remove(false);
    game->Wait(2);
    Registry().EndPromise(piece);
    // Follows the end of the promise with no frame in between. From here the batch itself, whose
    // ball is due in two seconds, keeps the level from being lost.
    Factory().SpawnBatch(1, {.position = mouth, .firstDelay = 2});
    game->Wait(3);
    EXPECT_FALSE(IsLost());

    Registry().Balls().at(0)->Remove(false);
    game->Wait(1);
    EXPECT_TRUE(IsLost());
}

TEST_F(BallsTest, OnlyTheLeadingMagnetBallPullsWaitingBalls) {
    Start();
    GameObject& far = GameObject::Create("Magnet");
    far.transform.SetPosition(Ahead(0, -100));
    MagnetArea& magnet = far.Add<MagnetArea>();
    magnet.ballCollider = far.Add<SphereCollider>(1.f);
    magnet.magnet = {10, 8, 1};
    GameStatusHandler::Instance()->Holders().Hold(magnet);
    Player().SetMagnet();
    Ball& leader = Spawn(Ahead(3, -4));
    leader.ResetMagnet();
    game->Wait(0.2);
    Ball& waiting = *Factory().SpawnCloneBallAtPosition(Ahead(3, 3));
    game->Wait(0.2);
    // The player's ball has a magnet, but the ball ahead of it has none, so nothing is pulled.
    EXPECT_EQ(waiting.GetSpeed(), 0);
    leader.SetMagnet();
    game->Wait(0.3);
    // The leader is at -4 and the waiting ball at 3 across the road, so a pull towards the leader
    // shows as a negative x.
    EXPECT_LT(waiting.body->Velocity().x, -4);
    EXPECT_LT(waiting.GetSpeed(), 6);
    waiting.StopChainMagnet();
    game->Wait(0.1);
    EXPECT_EQ(waiting.GetSpeed(), 0);
}

TEST_F(BallsTest, ItemsFarBehindAreSwitchedOff) {
    Start();
    auto &far = GameObject::Create("Far").Add<ObstacleItem>(), &near = GameObject::Create("Near").Add<ObstacleItem>();
    Bus().Fire<GameEvents::OnLevelLoaded>();
    // One item on either side of the limit of 50 behind the player's ball: 51 is switched off, 49
    // stays on.
    far.percent = Player().distance - 51;
    near.percent = Player().distance - 49;
    GameStatusHandler::Instance()->LevelOptimizer().CheckOutSideObjects();
    EXPECT_FALSE(far.gameObject.IsActive());
    EXPECT_TRUE(near.gameObject.IsActive());
}

TEST_F(BallsTest, TheEffectPoolsOwnListsReuseAndRunOut) {
    Start({{"new_pool_enabled", "false"}});
    PoolingSystem& pool = *PoolingSystem::Instance();
    // A pool that can't grow returns null once it is used up, and that null is what ends the loop
    // below.
    pool.poolExpand = false;
    EXPECT_EQ(pool.InstantiateItem("NoSuchFX"), nullptr);
    GameObject* first = pool.InstantiateItem("GreenUpFX", Ahead(2));
    while (pool.InstantiateItem("GreenUpFX")) continue;
    // Gives the effects time to finish and go back to the pool, so that the first one can be
    // handed out again.
    game->Wait(1.2);
    EXPECT_EQ(pool.InstantiateItem("GreenUpFX"), first);
}

TEST_F(BallsTest, ReleasedClonesAreReusedByTheirOwnPoolOnly) {
    Start();
    int made = 0;
    auto& tester = GameObject::Create("Tester").Add<GamePoolTester>();
    tester.prefab1 = {"First", [&](GameObject&) { ++made; }};
    tester.prefab2 = {"Second", [&](GameObject&) { ++made; }};
    tester.CreatePool();
    tester.DespawnPool1();
    // Both prefabs share this counter. It restarts after the clones of the first pool were
    // released, so it shows what the second round had to build anew.
    made = 0;
    tester.CreatePool();
    // The first pool is served from its released clones. The 50 belong to the second, which must
    // not borrow them although they are idle.
    EXPECT_EQ(made, 50);
}

TEST_F(BallsTest, FiftyReloadsLeaveNothingBehind) {
    for (const char* newPool : {"true", "false"}) {
        StartGame({{"new_pool_enabled", newPool}, {"newShop_luck_max_count_in_level", "0"}});
        std::vector<size_t> objects, bytes;
        for (int reload = 0; reload < 50; ++reload) {
            game->Wait(0.1);
            BallController::Instance()->ShowIndicators();
            // Pops a waiting ball and reloads 0.15 seconds later, so that the restart has fresh
            // balls and effects to clear away.
            Hit(*Registry().Clones().at(0));
            game->Wait(0.15);
            LevelLoader::Instance().RestartLevel();
            game->Wait(0.05);
            // The harness's own output and log grow with each reload and would be counted as
            // memory the game failed to give back.
            output = {};
            log.lines = {};
            objects.push_back(Scene::Current().ObjectCount());
            // The bytes that the C library's allocator currently has in use.
            bytes.push_back(mallinfo2().uordblks);
        }
        // A pool still grows whenever chance asks for more balls of one look than ever before.
        EXPECT_LT(objects.back(), objects[9] + 20) << newPool;
        EXPECT_LE(bytes.back(), bytes[9] + 150'000) << newPool;
    }
}

}  // namespace
