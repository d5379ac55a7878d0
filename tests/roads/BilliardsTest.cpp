// The billiards table, played on a short road: the board counts down, sunk balls go for good, and the gate opens once.
#include "foundation/events/GameEvents.h"
#include "playtest/AimPlanner.h"
#include "playtest/Bot.h"
#include "roads/rooms/BilliardsRoad.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

constexpr float kTableAt = 20;  // After the start.

class Billiards : public ItemTest {
protected:
    void StartAtTable(std::string_view settings = R"({"scoreLimit": 10})", std::string_view items = "") {
        StartLevel(fmt::format(R"("start", {{"piece": "billiards", "settings": {}}}, "straight", "finish")", settings),
                   items);
        game->Wait(0.5);
    }
    static BilliardsRoad& Table() { return Item<BilliardsRoad>(); }
    static std::string Board() { return Table().scoreBoardText->text; }
    /// A ball that rolls slowly over the hole from just before it.
    Lease<Ball> RollIntoHole(size_t hole) {
        const Vec3 at = Table().holes.at(hole)->Position();
        return Lease(Roll({at.x, at.z - 1.5f}, {0, 3}));
    }
    /// The entry sees a ball, which takes the swarm onto the table and comes to rest at the gate.
    void Enter() {
        Roll({0, kTableAt + 1}, {0, 20});
        ASSERT_TRUE(game->WaitFor([] { return Hub().IsInBilliardsRoad(); }, 2));
    }
};

TEST_F(Billiards, TheSwarmCountsTheBoardDownFromItsLimit) {
    // A rack of waiting balls on the felt, which the swarm breaks.
    StartAtTable(R"({"scoreLimit": 10})", R"({"type": "ball", "at": 29}, {"type": "ball", "at": 31, "x": -1},
        {"type": "ball", "at": 31, "x": 1}, {"type": "ball", "at": 33, "x": -2}, {"type": "ball", "at": 33},
        {"type": "ball", "at": 33, "x": 2})");
    std::vector<std::string> shown{Board()};
    const auto noting = [&](std::function<bool()> condition) {
        return [&shown, condition] {
            if (Board() != shown.back()) shown.push_back(Board());
            return condition();
        };
    };
    SendSwarm();
    ASSERT_TRUE(game->WaitFor(noting([] { return Hub().IsInBilliardsRoad(); }), 5));
    EXPECT_EQ(&Hub().Holders().Active(), static_cast<IBallHolder*>(&Table()));
    game->WaitFor(noting([] { return false; }), 1.5);
    Photograph("billiards-in-play");
    // The second shot that the table allows, lined up as a player would.
    if (game->WaitFor(noting(playtest::Bot::CanAim), 15)) playtest::Bot(*game).Throw(playtest::BestAim());
    game->WaitFor(noting([] { return Hub().Outcome().IsEnded(); }), 8);
    ASSERT_GE(shown.size(), 3u) << "Too few balls reached a hole";
    EXPECT_EQ(shown.front(), "10/10");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], fmt::format("{}/10", 10 - int(i)));
}

TEST_F(Billiards, TheTenthBallOpensTheGateOnceAndEverySunkBallGoesForGood) {
    StartAtTable();
    Photograph("billiards-idle");
    EXPECT_EQ(Board(), "10/10");
    EXPECT_FALSE(Table().CanRevive());
    Enter();
    EXPECT_TRUE(Table().CanRevive());
    EXPECT_EQ(Table().GetRevivePoint(), Table().revivePoint->Position());

    std::vector<Lease<Ball>> sunk;
    for (int i = 0; i < 11; ++i) {
        // The far four holes, so that no ball is left behind by the one at the gate.
        sunk.push_back(RollIntoHole(2 + size_t(i) % 4));
        const Ball& ball = *sunk.back();
        ASSERT_TRUE(game->WaitFor([&] { return !BallContainer::Instance().Contains(ball); }, 2)) << i;
        EXPECT_EQ(Table().CurrentScore(), std::max(9 - i, 0));
        if (i == 0) {
            EXPECT_EQ(Board(), "9/10");
        }
    }
    EXPECT_EQ(Board(), "0/10");
    EXPECT_TRUE(Table().IsDoorOpen());
    EXPECT_FALSE(Table().doorCollider->IsEnabled());
    EXPECT_FALSE(Hub().IsInBilliardsRoad());
    EXPECT_FALSE(Table().CanRevive()) << "An open table offers no revive";
    game->Wait(1.5);  // The longest drop and the finish wait.
    for (const Lease<Ball>& ball : sunk) EXPECT_FALSE(ball) << "A sunk ball goes back to its pool";
    EXPECT_FALSE(Table().scoreBoard->IsActive()) << "The board is put away after the finish wait";
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

TEST_F(Billiards, SinkingTheLastBallEndsTheLevel) {
    StartAtTable();
    Enter();
    for (const auto& ball : std::vector(BallContainer::Instance().Balls())) {
        if (ball && ball.Get() != BallContainer::Instance().GetPlayerBall()) {
            const Vec3 hole = Table().holes[0]->Position();
            Table().OnBallHit(*ball, hole);
        }
    }
    Ball& last = *BallContainer::Instance().GetPlayerBall();
    Table().OnBallHit(last, Table().holes[1]->Position());
    EXPECT_EQ(BallsInPlay(), 0);
    game->Until("OnGameLost", 3);
}

TEST_F(Billiards, RubbishSettingsKeepTheLimitOfTen) {
    for (const char* rubbish : {R"({"scoreLimit": -3})", R"({"scoreLimit": 0})", R"("ten")", R"([1, 2])"}) {
        StartAtTable(rubbish);
        EXPECT_EQ(Table().scoreLimit, 10) << rubbish;
        EXPECT_EQ(Board(), "10/10") << rubbish;
    }
    StartAtTable(R"({"scoreLimit": 3, "holeLocalPositions": [{"x": 1, "y": 0, "z": 5}]})");
    EXPECT_EQ(Board(), "3/3");
    EXPECT_EQ(Table().holes[0]->LocalPosition(), (Vec3{1, 0, 5}));
    EXPECT_EQ(Table().holes.size(), 6u) << "The other holes keep their places";
}

}  // namespace
}  // namespace vorrkal
