// The spiral road: it holds the swarm between its events, pushes it down its walls, and ends once a scene.
#include "content/items/Catalogue.h"
#include "playtest/Bot.h"
#include "roads/spiral/SpiralRoad.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

constexpr std::string_view kRoad = R"("start", "spiral", "straight", "straight", "finish")";
constexpr float kPieceEnd = 60, kPieceFloor = -10;  // Where the piece, begun at 20, leaves the road.

class SpiralRoad : public ItemTest {
protected:
    void StartOnSpiral(std::string_view items = "") {
        StartLevel(kRoad, items);
        game->Wait(1);
    }
    static SpiralRoadController& Road() { return Item<SpiralRoadController>(); }
    // Filters the game's output by prefix and keeps repeats, so comparing the whole list shows a
    // missing, doubled or misplaced event alike.
    std::vector<std::string> SpiralEvents() const {
        std::vector<std::string> heardInOrder;
        for (const auto& line : output)
            if (const std::string event = line.Get("event", ""); event.starts_with("OnSpiralRoad"))
                heardInOrder.push_back(event);
        return heardInOrder;
    }
    /// On the road below the piece, neither through its floor nor its walls.
    static void ExpectPastThePiece(const Ball& ball) {
        const Vec3 at = ball.transform.Position();
        EXPECT_GT(at.z, kPieceEnd) << "It stalled on the piece";
        EXPECT_NEAR(at.y, kPieceFloor + Ball::kRadius, 0.3f) << "It left the road";
        EXPECT_LT(std::abs(at.x), kRoadWidth / 2) << "It passed through a wall";
        EXPECT_FALSE(ball.IsSpiralRoadBall());
    }
};

TEST_F(SpiralRoad, HoldsTheSwarmBetweenItsEventsAndPushesItDownToTheRoad) {
    // The waiting ball sits at 42, inside the piece that runs from 20 to 60, so the swarm must
    // meet it while the spiral is active.
    StartOnSpiral(R"({"type": "ball", "at": 42, "x": 2})");
    SendSwarm();
    game->Until("OnSpiralRoadActivated", 6);
    EXPECT_TRUE(Hub().SpiralRoadActive());
    // The cast yields the address of the controller's holder part, which can differ from the
    // address of the controller itself.
    EXPECT_EQ(&Hub().Holders().Active(), static_cast<IBallHolder*>(&Road()));
    game->Until("OnSpiralRoadDeactivated", 10);
    EXPECT_FALSE(Hub().SpiralRoadActive()) << "Balls that pop from now on are the road's";
    EXPECT_EQ(SpiralEvents(), (std::vector<std::string>{"OnSpiralRoadActivated", "OnSpiralRoadDeactivated"}));
    EXPECT_GT(game->EventCount("OnBallSpawn"), 0) << "The waiting ball on it must pop";
    ASSERT_TRUE(game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20));
    for (const auto& ball : BallContainer::Instance().Balls())
        if (ball) ExpectPastThePiece(*ball);
    PlayToTheEnd();
}

TEST_F(SpiralRoad, ABallAtTheSpeedCapNeitherPassesAWallNorStalls) {
    for (const float x : {-5.f, 0.f, 5.f}) {
        SCOPED_TRACE(x);
        StartOnSpiral();
        // The road's own limit takes it down to the cap.
        playtest::Bot(*game).Throw(0);
        // Starts 10 before the piece at twice the cap, so that the limit and not the roll decides
        // the speed on it. The three lanes cover both walls and the middle.
        const Lease ball = Roll({x, 10}, {0, 2 * Road().maxVelocity});
        // The wait also ends when the ball is lost, and its result is not used: a lost ball fails
        // the ASSERT below, and a stalled one fails the check on its position.
        game->WaitFor([&] { return !ball || ball->transform.Position().z > kPieceEnd + 10; }, 10);
        ASSERT_TRUE(ball);
        ExpectPastThePiece(*ball);
    }
}

TEST_F(SpiralRoad, ARefusedStopKeepsTheExitAndThePush) {
    StartOnSpiral();
    SpiralRoadController& road = Road();
    road.StartAction();
    // Schedules a stop for 2 s. The second start comes at 1.5 s, only 0.5 s before it, so the stop
    // is refused, and by 2.5 s neither the exit index nor the active state may have changed.
    road.OnExitReached();
    game->Wait(1.5);
    road.StartAction();  // A later start: the stop due at 2 s comes too soon after it.
    game->Wait(1);
    EXPECT_TRUE(road.ActionActive());
    EXPECT_EQ(road.ExitIndex(), 0);
    EXPECT_TRUE(Hub().SpiralRoadActive());
    // This stop falls due at about 4.5 s, 3 s after the last start, and is accepted: the index
    // moves to 1 and the push ends.
    road.OnExitReached();
    game->Wait(2.2);
    EXPECT_FALSE(road.ActionActive());
    EXPECT_EQ(road.ExitIndex(), 1);
    EXPECT_FALSE(Hub().SpiralRoadActive());
    const Vec3 lastExit = road.GetForward();
    // The vector is the slope of the whole piece, 10 down over the 40 from 20 to 60, which is the
    // first exit's direction. The second has to differ from it.
    EXPECT_GT(Angle(lastExit, Normalized(Vec3{0, -10, 40})), 1) << "It must have moved on to its second exit";
    // More targets than there are exits left, so an index that ran on would leave the list.
    for (int i = 0; i < 3; ++i) road.OnTargetReached();
    EXPECT_EQ(road.GetForward(), lastExit) << "Past the last exit it keeps the last";
}

}  // namespace
}  // namespace vorrkal
