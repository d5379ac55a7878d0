// The capsule, played on a short road: it holds the swarm with the aim off, breaks its floor under the balls in its
// front half, and gives the aim back.
#include "playtest/Bot.h"
#include "roads/rooms/CapsuleRoad.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;

constexpr std::string_view kRoad = R"("start", "capsule", "straight", "straight", "finish")";
constexpr float kCapsuleAt = 20, kMiddle = kCapsuleAt + 10;

class Capsule : public ItemTest {
protected:
    static CapsuleRoad& Road() { return Item<CapsuleRoad>(); }
    static bool IsAimHeld() { return Hub().MovementController().IsInputHeld(); }
};

TEST_F(Capsule, HoldsTheSwarmWithTheAimOffAndGivesItBack) {
    StartLevel(kRoad, "");
    game->Wait(0.5);
    Photograph("capsule-idle");
    SendSwarm();
    game->Until("OnCapsuleRoadActivated", 5);
    EXPECT_TRUE(Hub().CapsuleRoadActive());
    EXPECT_EQ(&Hub().Holders().Active(), static_cast<IBallHolder*>(&Road()));
    EXPECT_TRUE(IsAimHeld());
    game->Wait(0.3);
    Photograph("capsule-in-play");
    game->Until("OnCapsuleRoadDeactivated", 6);
    EXPECT_FALSE(Hub().CapsuleRoadActive());
    EXPECT_FALSE(IsAimHeld());
    EXPECT_TRUE(Road().IsDoorClosed());
    PlayToTheEnd();
}

TEST_F(Capsule, TheBrokenFloorDropsTheBallsInFrontForGoodAndKeepsThoseBehind) {
    // A wait out of range keeps the default of 2.5 s.
    StartLevel(kRoad, "", {{"capsule_road_open_time", "-5"}});
    Lease<Ball> behind(Roll({-2, kCapsuleAt}, {0, 6})), ahead(Roll({2, kCapsuleAt}, {0, 6}));
    ASSERT_TRUE(game->WaitFor([] { return Road().IsDoorClosed(); }, 2));
    ASSERT_EQ(Road().Balls().size(), 2u);
    game->Wait(2.2);
    EXPECT_FALSE(Road().IsFloorOpened()) << "Too soon for the default wait";
    // Laid to rest on either side of the middle, just before the floor breaks.
    for (auto [ball, z] : {std::pair{behind.Get(), kMiddle - 4}, {ahead.Get(), kMiddle + 4}}) {
        ball->transform.SetPosition({ball->transform.Position().x, Ball::kRadius, z});
        ball->Body().SetVelocity({});
    }
    ASSERT_TRUE(game->WaitFor([] { return Road().IsFloorOpened(); }, 2));
    EXPECT_FALSE(BallContainer::Instance().Contains(*ahead)) << "A falling ball leaves the swarm at once";
    ASSERT_TRUE(behind);
    EXPECT_TRUE(BallContainer::Instance().Contains(*behind));
    EXPECT_FALSE(behind->IsCapsuleRoadBall());
    EXPECT_FALSE(IsAimHeld()) << "With no ball at the exit, the broken floor gives the aim back";
    game->Wait(0.5);
    EXPECT_LT(ahead->transform.Position().y, -1) << "It falls through";
    EXPECT_NEAR(behind->transform.Position().y, Ball::kRadius, 0.05f) << "It stays on the road";
    game->Wait(1.5);
    EXPECT_FALSE(ahead) << "It is out of the scene once it has fallen";
    EXPECT_EQ(game->EventCount("OnGameLost"), 0);
}

}  // namespace
}  // namespace vorrkal
