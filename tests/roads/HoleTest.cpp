// The pit and the stair, where the balls leave the road's hold and move under full physics, and every shaped piece
// met by a ball at the road's speed cap.
#include "content/items/Catalogue.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/hole/HoleAndStair.h"
#include "roads/spiral/SpiralCarriers.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

bool InputIsHeld() { return Hub().MovementController().IsInputHeld(); }

/// On the road past `line`, at the road's height and between its rails.
void ExpectOnTheRoadPast(const Ball& ball, float line) {
    const BallContainer& registry = BallContainer::Instance();
    const Vec3 at = ball.transform.Position();
    EXPECT_FALSE(ball.IsFree() || ball.IsDontDestroy());
    EXPECT_GT(ball.distance, line) << "It stalled in the piece";
    EXPECT_NEAR(at.y, registry.GetDownPosition(at), 0.3f) << "It left the road";
    EXPECT_LT(Length(at - registry.GetPosition(at)), kRoadWidth / 2) << "It passed through a wall";
}

class HoleAndStair : public ItemTest {
protected:
    void StartOn(std::string_view piece) {
        StartLevel(fmt::format(R"("start", "{}", "straight", "straight", "finish")", piece), "");
        Bus().Subscribe<GameEvents::OnCloneRaised>(*game, [this] { ++pops; });
        game->Wait(1);
    }
    /// Once the throw is over, the whole swarm is on the road past `line`.
    void ExpectTheSwarmPast(float line) {
        ASSERT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
        EXPECT_EQ(BallsInPlay(), kSwarmSize + 1);
        for (const auto& ball : BallContainer::Instance().Balls()) {
            if (ball) ExpectOnTheRoadPast(*ball, line);
        }
    }

    int pops = 0;
};

constexpr float kPitEnd = 60, kStairEnd = 50;  // Where the pieces, begun at 20, leave the road.

TEST_F(HoleAndStair, ThePitHoldsTheAimUntilTheFirstBallIsOutAndSetsTheRestDown) {
    StartOn("hole");
    Photograph("hole-idle");
    const Hole& hole = Item<Hole>();
    EXPECT_TRUE(hole.gameObject.transform.Find("Arrows")->gameObject.IsActive()) << "Its arrows light up as it starts";
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([&] { return !hole.Balls().empty(); }, 3));
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(InputIsHeld());
    EXPECT_TRUE(game->WaitFor([&] { return hole.Balls().front()->transform.Position().y < -2; }, 2))
        << "The balls drop into the pit";
    EXPECT_TRUE(game->WaitFor([] { return !Item<VortexMovement>().Balls().empty(); }, 2))
        << "The whirl at its bottom swings them round";
    Photograph("hole-carrying");
    ASSERT_TRUE(game->WaitFor([&] { return hole.IsClosed(); }, 6));
    EXPECT_FALSE(InputIsHeld()) << "The first ball out gives the aim back";
    game->Wait(Hole::kSweepDelay + 0.05f);
    for (const Lease<Ball>& ball : hole.Balls()) {
        if (!ball) continue;
        EXPECT_FALSE(ball->IsFree() || ball->IsDontDestroy()) << "The sweep sets every one down";
    }
    EXPECT_EQ(pops, 1) << "The pit acts once";
    ExpectTheSwarmPast(kPitEnd - 25);
    PlayToTheEnd();
}

TEST_F(HoleAndStair, ABallCaughtTwiceByThePitIsListedOnce) {
    StartOn("hole");
    Hole& hole = Item<Hole>();
    Ball& ball = Roll({0, 14}, {0, 12});
    ASSERT_TRUE(game->WaitFor([&] { return hole.Balls().size() == 1; }, 2));
    ASSERT_TRUE(game->WaitFor([&] { return ball.transform.Position().z > 21; }, 2));
    ball.Body().MovePosition({0, Ball::kRadius, 15});  // Back before the lip, to roll in again.
    ball.Body().SetVelocity({0, 0, 12});
    ASSERT_TRUE(game->WaitFor([&] { return ball.transform.Position().z > 21; }, 2));
    EXPECT_EQ(hole.Balls().size(), 1u);
    EXPECT_TRUE(ball.IsFree());
}

TEST_F(HoleAndStair, TheStairFreesEachBallAndSetsItBackOnTheRoadAtItsFoot) {
    StartOn("stair");
    Photograph("stair-idle");
    const Stair& stair = Item<Stair>();
    SendSwarm();
    ASSERT_TRUE(game->WaitFor([&] { return !stair.Balls().empty() && stair.Balls().front()->IsFree(); }, 3));
    game->Wait(0.4);
    Photograph("stair-carrying");
    EXPECT_FALSE(InputIsHeld()) << "The stair leaves the aim alone";
    ExpectTheSwarmPast(kStairEnd - 5);
    EXPECT_EQ(int(stair.Balls().size()), kSwarmSize + 1) << "It keeps its list";
    PlayToTheEnd();
}

TEST_F(HoleAndStair, ABallThatFallsOutOfTheStairWaitsForTheNextExit) {
    StartOn("stair");
    const Lease lost = Roll({-2, 21}, {0, 12});
    const Lease next = Roll({2, 21}, {0, 12});
    ASSERT_TRUE(game->WaitFor([&] { return lost && next && lost->IsFree() && next->IsFree(); }, 2));
    lost->Body().MovePosition({-2, -5.5f, kStairEnd + 2});  // Past the foot, without touching the exit.
    next->SetDontDestroy(true);  // Now far behind the farthest ball, which would have it removed.
    ASSERT_TRUE(game->WaitFor([&] { return next && !next->IsFree(); }, 10)) << "The other ball must reach the exit";
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->IsFree()) << "Until the sweep after that exit";
    game->Wait(Stair::kSweepDelay + 0.1f);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->IsFree());
}

/// Each shaped piece, met by one ball at the road's speed cap in the middle and near either rail.
struct Meeting {
    std::string_view road;
    float end;  ///< Along the road, where the piece leaves it.
};

class AtTheCap : public ItemTest, public testing::WithParamInterface<Meeting> {};

TEST_P(AtTheCap, ABallNeitherPassesAWallNorStalls) {
    for (const float x : {-5.f, 0.f, 5.f}) {
        SCOPED_TRACE(x);
        StartLevel(GetParam().road, "");
        game->Wait(1);
        playtest::Bot(*game).Throw(0);
        // The road's own limit takes it down to the cap.
        const Lease ball = Roll({x, 10}, {0, 2 * GameConstants::BALLS_CLAMP_VELOCITY});
        game->WaitFor([&] { return !ball || (!ball->IsFree() && ball->distance > GetParam().end + 5); }, 12);
        ASSERT_TRUE(ball);
        ExpectOnTheRoadPast(*ball, GetParam().end);
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, AtTheCap,
                         testing::Values(Meeting{R"("start", "helix", "straight", "right", "straight", "finish")", 41},
                                         Meeting{R"("start", "fan", "straight", "straight", "finish")", 60},
                                         Meeting{R"("start", "hole", "straight", "straight", "finish")", 60},
                                         Meeting{R"("start", "stair", "straight", "straight", "finish")", 50}),
                         [](const auto& row) {
                             const std::string_view road = row.param.road;
                             const size_t from = road.find(", \"") + 3;
                             return std::string(road.substr(from, road.find('"', from) - from));
                         });

}  // namespace
}  // namespace vorrkal
