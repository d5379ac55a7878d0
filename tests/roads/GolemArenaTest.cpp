// The golem's arena, played on a short road: one throw against the golem, its attack, its death and a revive.
#include "foundation/events/GameEvents.h"
#include "level/items/pickups/Coin.h"
#include "playtest/Bot.h"
#include "roads/rooms/GolemBossRoad.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

/// The arena begins at 20, so the golem stands at 54.
constexpr float kGolemAt = 54;

// The tests that fight share one course: StartArena builds the level, Enter parks the first ball,
// and only then do they throw, roll or revive. Parked() reads the player's ball without a check,
// so it needs a ball that is waiting to be aimed.
class GolemArena : public ItemTest {
protected:
    static GolemBossRoad& Arena() { return Item<GolemBossRoad>(); }
    static GolemBoss& Golem() { return *Arena().golemBoss; }

    /// A level with the arena, whose golem has that much health and gives that many balls.
    void StartArena(int health, int reward, std::string_view items = "") {
        // The golem's data is JSON inside a JSON string, hence the backslashes, and fmt turns each
        // doubled brace into a single one: 20 and 30 give an object with MaxHealth 20 and
        // BallCount 30. The line break falls between a key and its value, where JSON allows white
        // space.
        StartLevel(fmt::format(R"("start", {{"piece": "golem-arena", "settings": {{"GolemBossData":
                                  "{{\"MaxHealth\": {}, \"BallCount\": {}}}"}}}}, "straight", "finish")",
                               health, reward),
                   items);
    }
    /// Throws the first ball into the arena, and waits until it is parked and can be aimed.
    void Enter() {
        Play("throw 0");
        ASSERT_TRUE(game->WaitFor([] { return Arena().IsActive(); }, 4));
        ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 4));
    }
    static Ball& Parked() { return *BallContainer::Instance().GetPlayerBall(); }
    bool WaitForLoss(int count = 1) {
        return game->WaitFor([&] { return game->EventCount("OnGameLost") >= count; }, 12);
    }
};

TEST_F(GolemArena, ParksTheFirstBallAndHoldsTheSwarmForOneThrow) {
    StartArena(20, 30);
    Enter();
    Photograph("golem-arena-idle");
    EXPECT_EQ(game->EventCount("OnGolemBossRoadEntered"), 1);
    EXPECT_TRUE(Hub().IsInGolemBossRoad());
    EXPECT_FALSE(Hub().IsShootedInGolemBossRoad());
    EXPECT_EQ(&Parked(), Arena().ParkedBall());
    EXPECT_LT(Distance(Parked().transform.Position(), Arena().GetRevivePoint()), 0.1f);
    EXPECT_EQ(Golem().CurrentHealth(), 20);
    EXPECT_EQ(Golem().healthText->text, "20");
    Play("throw 0");
    EXPECT_TRUE(Hub().IsShootedInGolemBossRoad());
    EXPECT_EQ(Arena().InputCount(), 1);
    EXPECT_FALSE(Arena().enterCollider->gameObject.IsActive());
}

TEST_F(GolemArena, ItsDeathByTheLastBallPaysBeforeAnyLossAndOpensTheRoad) {
    // With a health of 1 the only throw kills the golem and leaves no other ball, which is the
    // moment a loss could be called. The loss count is therefore read twice: at the death, and
    // again when the reward is ready to be aimed.
    StartArena(1, 12);
    Enter();
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor([] { return !Golem().IsAlive(); }, 6));
    EXPECT_EQ(game->EventCount("OnGameLost"), 0) << "The golem's balls are on their way";
    EXPECT_TRUE(Arena().IsBossDied());
    game->Until("OnGolemBossRoadExited", 4);
    Photograph("golem-arena-won");
    EXPECT_FALSE(Hub().IsInGolemBossRoad());
    EXPECT_FALSE(Golem().gameObject.IsActive());
    EXPECT_FALSE(Golem().roadBlock->gameObject.IsActive()) << "The road ahead is open";
    EXPECT_GE(BallsInPlay(), 10);
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 10)) << "The reward is aimed next";
    EXPECT_GT(Parked().transform.Position().z, kGolemAt);
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(GolemArena, EachBallTakesOneHealthAndTheLastOneSpentLoses) {
    StartArena(10, 12);
    Enter();
    game->Wait(1);  // Past its first stamp, which follows the entry at once.
    // Three balls start at 46, 8 short of the golem, and take its health from 10 to 7. The parked
    // ball is the fourth: its touch makes it 6, and with no ball left the level is lost.
    for (const float x : {-1.f, 0.f, 1.f}) Roll({x, kGolemAt - 8}, {0, 10});
    ASSERT_TRUE(game->WaitFor([] { return Golem().CurrentHealth() == 7; }, 3));
    Photograph("golem-arena-hit");
    EXPECT_EQ(Golem().healthText->text, "7");
    EXPECT_EQ(game->EventCount("OnGameLost"), 0) << "The parked ball is left";
    Play("throw 0");
    ASSERT_TRUE(WaitForLoss());
    EXPECT_EQ(Golem().CurrentHealth(), 6);
}

TEST_F(GolemArena, BallsOfTheFightMayCrossItsEntryButAnyOtherBallStillsTheSwarm) {
    StartArena(10, 12);
    Enter();
    game->Wait(1);  // Past its first stamp.
    GameEvents::OnBallBatchSpawned batch;
    // The two balls become the fight's own through the batch event, not through where they roll.
    // From 28 at a speed of 12 they need some 0.6 s to pass 21, well within the 2 s allowed.
    for (const float x : {-3.f, 3.f}) batch.Balls.emplace_back(Roll({x, 28}, {0, -12}));
    Bus().Fire(batch);
    // A ball that is gone counts as not still, so the last check also demands that both balls are
    // there.
    const auto isStill = [](const Ref<Ball>& ball) { return ball && ball->Body().IsSleeping(); };
    const auto hasLeft = [](const Ref<Ball>& ball) { return ball->transform.Position().z < 21; };
    ASSERT_TRUE(game->WaitFor([&] { return std::ranges::all_of(batch.Balls, hasLeft); }, 2));
    EXPECT_TRUE(std::ranges::none_of(batch.Balls, isStill)) << "They are the fight's own";
    // No batch names this ball. At a speed of 8 it covers about 4 in the half second, from 25 to
    // about 21, at the entry.
    Roll({0, 25}, {0, -8});
    game->Wait(0.5);
    EXPECT_TRUE(std::ranges::all_of(batch.Balls, isStill));
}

TEST_F(GolemArena, AnAttackThatTakesEveryBallLosesTheLevel) {
    StartArena(10, 12);
    Enter();
    // Beside the golem, out of its reach but within its blast, where the next stamp takes it.
    Parked().transform.SetPosition({0, Ball::kRadius, kGolemAt - 5});
    ASSERT_TRUE(WaitForLoss());
    EXPECT_EQ(Golem().CurrentHealth(), 10) << "The blast took it, not the golem's touch";
    EXPECT_EQ(BallsInPlay(), 0);
}

TEST_F(GolemArena, AReviveHealsTheGolemRebuildsItsItemsAndGivesOneThrowBack) {
    StartArena(5, 12, R"({"type": "coin", "uid": 7, "at": 34, "settings": {"value": 1}})");
    Enter();
    EXPECT_EQ(Arena().ItemUids(), std::vector<int64_t>{7});
    Play("throw 0");
    ASSERT_TRUE(WaitForLoss());
    // One health must be gone before the revive, or the 5 afterwards would prove nothing.
    ASSERT_EQ(Golem().CurrentHealth(), 4);
    ASSERT_TRUE(Arena().CanRevive());

    Hub().Revive();
    ASSERT_TRUE(game->WaitFor(playtest::Bot::CanAim, 4));
    EXPECT_EQ(Golem().CurrentHealth(), 5);
    EXPECT_EQ(Golem().healthText->text, "5");
    EXPECT_LT(Distance(Parked().transform.Position(), Arena().GetRevivePoint()), 0.1f);
    EXPECT_EQ(Arena().ParkedBall(), &Parked());
    EXPECT_EQ(Arena().InputCount(), 0);
    EXPECT_FALSE(Hub().IsShootedInGolemBossRoad());
    const auto coins = Items<Coin>();
    // Only active coins are counted, and exactly 1 rules out both a missing coin and a doubled
    // one.
    EXPECT_EQ(std::ranges::count_if(coins, [](const Coin* coin) { return coin->gameObject.IsActive(); }), 1)
        << "The coin is back";

    Play("throw 0");
    EXPECT_EQ(Arena().InputCount(), 1);
    EXPECT_EQ(game->EventCount("OnGameLost"), 1);
    // The second throw is only announced on the bus. The loss from before the revive still counts,
    // so the wait asks for 2.
    Bus().Fire<GameEvents::OnBallThrowed>();
    Bus().Fire(GameEvents::OnAimBall{});
    EXPECT_TRUE(WaitForLoss(2)) << "A second throw in the arena loses";
}

TEST_F(GolemArena, KeepsItsTemplateForSettingsOutOfRange) {
    // The first two texts pair one bad value with a sound one, and the sound one is dropped as
    // well: a BallCount of 5 beside a MaxHealth of 0 still leaves 30, and a MaxHealth of 4 beside
    // a BallCount of -1 still leaves 20.
    for (const char* rubbish : {R"({"MaxHealth": 0, "BallCount": 5})", R"({"MaxHealth": 4, "BallCount": -1})",
                                R"({"MaxHealth": "many"})", "not a text"}) {
        SCOPED_TRACE(rubbish);
        StartLevel(R"("start", "golem-arena", "finish")", "");
        Arena().SetData(rubbish);
        Golem().SetData(rubbish);
        EXPECT_EQ(Golem().maxHealth, 20);
        EXPECT_EQ(Golem().ballCount, 30);
        EXPECT_EQ(Golem().CurrentHealth(), 20);
    }
}

}  // namespace
}  // namespace vorrkal
