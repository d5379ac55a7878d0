#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "roads/finish/PinballBoardHolder.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/ISpiralRoad.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/GameTest.h"

namespace vorrkal {
namespace {

using playtest::Bot;

constexpr const char* kLongRoad = R"("start", "straight", "straight", "straight", "straight", "straight", "finish")";
constexpr const char* kTwoBalls = R"({"type": "ball", "at": 10}, {"type": "ball", "at": 30})";

BallContainer& Registry() { return BallContainer::Instance(); }

struct Spiral : Component, ISpiralRoad {
    void AddBall(Ball& ball) override { taken.emplace_back(ball); }
    // Differs from the forward and upward direction of the capsule, so a test can tell which piece
    // gave the answer.
    Vec3 GetForward() const override { return kRight; }
    std::vector<Lease<Ball>> taken;
};
struct Capsule : Component, CapsuleHolder {};
struct Billiards : Component, BilliardsHolder {};
struct Foosball : Component, FoosballHolder {};
// Names a ball to follow, which the plain Foosball piece leaves to the interface's default.
struct Guide : Component, FoosballHolder {
    Ball* FollowedBall() const override { return ball.Get(); }
    Lease<Ball> ball;
};

template <class Piece>
Piece& Make() {
    // The new object owns the piece, so destroying that object ends the piece too.
    return GameObject::Create("Piece").Add<Piece>();
}

class BallHolders : public support::GameTest {
protected:
    void SetUp() override { StartLevel(kLongRoad, kTwoBalls); }

    /// A ball made and registered as an item would.
    static Ball& Spawned() {
        // Takes the id of the player's ball, so the new one is of the same kind.
        Ball& ball = *BallPooling::Instance()->Instantiate(Registry().GetPlayerBall()->BallUniqueID(), {}, {});
        Registry().AddBall(ball, false);
        return ball;
    }
    /// Throws straight ahead and waits until the balls have rested, or the level has ended.
    void ThrowAndRest() {
        Play("throw 0");
        game->WaitFor([] { return Bot::CanAim() || Hub().Outcome().IsEnded(); }, 12);
    }
};

TEST_F(BallHolders, ThePieceThatHoldsTheSwarmTakesItsNewBallsUntilItIsReleased) {
    Spiral& spiral = Make<Spiral>();
    Hub().Holders().Hold(spiral);
    EXPECT_TRUE(Hub().SpiralRoadActive());
    // A spiral gets the ball through its AddBall, and the registry keeps it as well. The capsule
    // further down differs: its ball stays out of the registry and is only promised.
    Ball& carried = Spawned();
    EXPECT_TRUE(carried.IsSpiralRoadBall());
    EXPECT_TRUE(Registry().Contains(carried));
    ASSERT_EQ(spiral.taken.size(), 1u);
    EXPECT_EQ(spiral.taken[0].Get(), &carried);

    // The latest piece answers; releasing it gives the swarm back to the one before.
    Capsule& capsule = Make<Capsule>();
    Hub().Holders().Hold(capsule);
    EXPECT_TRUE(Hub().SpiralRoadActive() && Hub().CapsuleRoadActive());
    Ball& kept = Spawned();
    EXPECT_TRUE(kept.IsCapsuleRoadBall());
    EXPECT_FALSE(Registry().Contains(kept));
    EXPECT_TRUE(Hub().Holders().Active().PromisesBalls());
    EXPECT_EQ(Hub().Holders().Active().PopDirection(kept.transform), kept.transform.Forward() + kUp);

    capsule.gameObject.Destroy();
    // Destruction takes effect with the next frame; the capsule then stops holding without a call
    // to Release.
    RunFrames(1);
    EXPECT_FALSE(Hub().CapsuleRoadActive());
    EXPECT_EQ(Hub().Holders().Active().PopDirection(kept.transform), kRight);
    Hub().Holders().Release(spiral);
    EXPECT_EQ(Hub().Holders().Active().Kind(), HolderKind::Road);
    Ball& onRoad = Spawned();
    EXPECT_FALSE(onRoad.IsSpiralRoadBall() || onRoad.IsCapsuleRoadBall());
    EXPECT_TRUE(Registry().Contains(onRoad));
}

TEST_F(BallHolders, ARoomDecidesWhatARestAfterAPopMeans) {
    // On the road, each rest after a pop offers the farthest ball.
    ThrowAndRest();
    EXPECT_TRUE(Bot::CanAim());

    StartLevel(kLongRoad, kTwoBalls);
    Billiards& table = Make<Billiards>();
    // The table allows one more aim after the first rest and marks the shot as taken; the second
    // rest fails the level.
    Hub().SetIsInBilliardsRoad(table, true);
    ThrowAndRest();
    ASSERT_TRUE(Bot::CanAim());
    EXPECT_TRUE(Hub().IsShootedInBilliardsRoad());
    ThrowAndRest();
    EXPECT_EQ(game->EventCount("OnLevelFailed"), 1);

    StartLevel(kLongRoad, kTwoBalls);
    Hub().Holders().Hold(Make<Foosball>());
    // A fixed wait, because ThrowAndRest waits for an aim or an end, and this piece allows
    // neither.
    Play("throw 0\nwait 8");
    EXPECT_FALSE(Bot::CanAim() || Hub().Outcome().IsEnded());
}

TEST_F(BallHolders, TheRigFollowsTheBallThatThePieceNames) {
    Guide& guide = Make<Guide>();
    guide.ball = Registry().Clones().back();
    Hub().Holders().Hold(guide);
    Hub().Follower().MovePath();
    RunSeconds(3);
    EXPECT_LT(Distance(Hub().Follower().transform.Position(), guide.ball->transform.Position()), 3);
}

TEST_F(BallHolders, ThePinballBoardHoldsTheAimAndARestDoesNotEndTheLevel) {
    StartLevel(kLongRoad, kTwoBalls, {{"level_end_mode", "1"}});
    // A plain local object and not a component, so nothing releases it on destruction. It has to
    // be released at the end of the test, while it still exists.
    PinballBoardHolder board;
    board.Listen();
    Hub().Holders().Hold(board);
    EXPECT_FALSE(Hub().Holders().Active().RestEndsLevel());
    Bus().Fire(GameEvents::OnInputPinballActivated{Registry().GetPlayerBall()});
    Bot bot(*game);
    bot.Aim(30);
    EXPECT_EQ(Hub().MovementController().AimAngle(), 0);  // Until its first aim is done, straight ahead.
    bot.Release();
    // Until the tutorial key is set, the aim stays at 0 and letting go throws nothing.
    EXPECT_EQ(game->EventCount("OnBallThrowed"), 0);

    Prefs::SetBool("pinball_tutorial_completed_key", true);
    bot.Aim(30);
    EXPECT_NEAR(Hub().MovementController().AimAngle(), 30, 0.1);
    bot.Release();
    bot.Aim(120);
    // The angle is limited to 85, so 120 does not pass.
    EXPECT_EQ(Hub().MovementController().AimAngle(), 85);
    Hub().Holders().Release(board);
}

}  // namespace
}  // namespace vorrkal
