// The split road with its lamps and tilting bar, and the drawbridge, played on short roads.
#include "level/loader/LevelPatternLoader.h"
#include "roads/split/SidewaysSplitRoad.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadMeshCreator.h"
#include "session/road/RoadPathHandler.h"
#include "support/RoadTest.h"

namespace vorrkal {
namespace {

/// The split's two ways: its right lane on the main road, its left lane on the second.
constexpr const char* kSplitRoads = R"("start", "split", "finish"], "road2": ["start", "split-left", "finish")";
/// Where the fork's lanes are widest, along the road.
constexpr float kForkMiddle = 20 + 30;

class SplitRoadTest : public support::RoadTest {
protected:
    void LoadSplit(const Remote& remote = {}) {
        StartGame(remote);
        // The text fills the inside of one JSON list. It closes the first road's list itself and
        // opens that of `road2`, whose closing bracket is left to LoadRoad.
        LoadRoad("", kSplitRoads);
    }
    SidewaysSplitRoad& Split() { return The<SidewaysSplitRoad>(); }
    RoadMeshCreator& Roads() { return GameStatusHandler::Instance()->RoadMeshCreator(); }
    // The sign tells the lane: above 0 the path runs through the right one, below 0 through the
    // left.
    float PathSideAtFork() { return Roads().PathHandler().path().GetPointAtDistance(kForkMiddle).x; }
    float LampHeight(int i) { return Split().lights.at(i)->transform.LocalPosition().y; }
    float LampGlow(int i) { return Split().lights.at(i)->OwnMaterial().emission.r; }
};

TEST_F(SplitRoadTest, LampsFillInTheShareOfTheBallsCounted) {
    LoadSplit();
    // A lamp moves from the in point when unlit to the out point when lit, so its height shows its
    // share just as its glow does.
    const float low = Split().lightInPoint->LocalPosition().y, high = Split().lightOutPoint->LocalPosition().y;
    const float lit = SidewaysSplitRoad::kLitColor.r;
    struct Case {
        int entered, target;
        std::vector<float> shares;  // Of each lamp, from unlit 0 to lit 1.
    };
    // With five lamps, 3 of 10 balls make 0.3 * 5 = 1.5 lamps: one full, one half, the rest dark.
    // A target of zero or less counts as reached and lights them all.
    for (const Case& c : {Case{3, 10, {1, 0.5f, 0, 0, 0}}, Case{10, 10, {1, 1, 1, 1, 1}}, Case{0, 0, {1, 1, 1, 1, 1}},
                          Case{1, -3, {1, 1, 1, 1, 1}}}) {
        // Starts each case from unlit lamps, so that nothing lit by the case before can pass for
        // its result.
        Split().ResetLights();
        Split().SetLights(c.entered, c.target);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(LampHeight(i), Lerp(low, high, c.shares[i]), 1e-4) << c.entered << "/" << c.target << " " << i;
            EXPECT_NEAR(LampGlow(i), lit * c.shares[i], 1e-4) << c.entered << "/" << c.target << " " << i;
        }
    }
    Split().ResetLights();
    // Half the balls light two and a half lamps, so the photograph shows a full, a half and a dark
    // one together.
    Split().SetLights(5, 10);
    Photograph("split-lamps");
}

TEST_F(SplitRoadTest, TheTenthBallTipsTheBarAndTheRoadTakesTheOtherLane) {
    LoadSplit();
    EXPECT_GT(PathSideAtFork(), 1);
    // Must be taken before the balls roll, as the bar's rest position is what the turn is measured
    // against.
    const Quat closed = Split().tiltBar->LocalRotation();
    // Four balls more than the ten needed, to see that the count stops there.
    RollSwarm(14, 22);
    game->Wait(1);
    EXPECT_FALSE(Split().IsOpenable());
    EXPECT_EQ(Split().EnteredBallCount(), 10);  // The eleventh changes nothing.
    EXPECT_TRUE(Roads().IsPathSwitched);
    EXPECT_LT(PathSideAtFork(), -1);
    // The dot product of two rotations is the cosine of half the angle between them, so below 0.9
    // means a turn of more than about 52 degrees. The absolute value is needed because a
    // quaternion and its negative are the same rotation.
    EXPECT_LT(std::abs(glm::dot(Split().tiltBar->LocalRotation(), closed)), 0.9f);
}

TEST_F(SplitRoadTest, WithNoCountToReachTheFirstBallOpensIt) {
    LoadSplit({{"ball_count_for_open", "0"}});
    RollSwarm(1, 22);
    game->Wait(0.5);
    EXPECT_TRUE(Roads().IsPathSwitched);
    // The last lamp is lit as well, since a count of zero is reached from the start.
    EXPECT_NEAR(LampGlow(4), SidewaysSplitRoad::kLitColor.r, 1e-4);
}

TEST_F(SplitRoadTest, ABallAtTheFinalLineFirstKeepsTheFirstLaneForGood) {
    LoadSplit();
    RollSwarm(1, kForkMiddle + 12);  // Down the open lane, near its end.
    // Waits for the ball to reach the final line, which ends the chance to open the split. The
    // swarm must not start before that.
    ASSERT_TRUE(game->WaitFor([&] { return !Split().IsOpenable(); }, 4));
    // The same swarm that switches the road in the test above has no effect now.
    RollSwarm(14, 22);
    game->Wait(1);
    EXPECT_FALSE(Roads().IsPathSwitched);
    EXPECT_GT(PathSideAtFork(), 1);
}

TEST_F(SplitRoadTest, ASwitchedRoadKeepsTheFinishExtension) {
    LoadSplit();
    RoadMeshCreator& roads = Roads();
    const float length = roads.PathHandler().path().Length();
    // Puts the long straight piece in twice, ahead of the finish, which makes the road over 70
    // longer.
    roads.ExtendBeforeEnd(*roads.roadConfigs->GetPathData(RoadTurnType::ForwardStraightDownLong), 2);
    EXPECT_GT(roads.PathHandler().path().Length(), length + 70);
    roads.SetIsPathSwitched(true);
    // After the switch the current road is the second road's pieces plus the extension. Without
    // the extension the road would shrink back under balls already on their way.
    EXPECT_EQ(roads.currentRoadPaths.size(), roads.roadPaths2.size() + roads.finishExtension.size());
    EXPECT_GT(roads.PathHandler().path().Length(), length + 70);
    // The finish must still come last, behind the inserted pieces.
    EXPECT_EQ(roads.currentRoadPaths.back().type, RoadTurnType::FinishForward);
}

TEST_F(SplitRoadTest, ASwitchedRoadStillLeadsOverThePinballBoard) {
    LoadSplit({{"level_end_mode", "2"}});
    // A way over the board that leans right, where the finish piece goes straight on.
    LevelPatternLoader::Instance()->newLevelEndPathForwardPoints.assign(3, kForward * 5.f + kRight * 2.f);
    Roads().SetIsPathSwitched(true);
    const VertexPath& path = Roads().PathHandler().path();
    EXPECT_GT(path.GetPointAtDistance(path.Length()).x, 5);
}

class BridgeTest : public support::RoadTest {
protected:
    void SetUp() override {
        StartGame();
        LoadRoad("", R"("start", "bridge", "finish")");
    }
    CloseBridgeRoad& Bridge() { return The<CloseBridgeRoad>(); }
    /// A ball just before the trigger, rolling into it.
    Ball& Roll(BallType type) {
        // The type is set after the ball is made, while it is still short of the trigger, so the
        // bridge meets it with the right type.
        Ball& ball = *RollSwarm(1, 22).front();
        ball.SetType(type);
        return ball;
    }
};

TEST_F(BridgeTest, TheFirstRollingBallLowersTheDeckAndTheWallGoes) {
    Roll(BallType::Clone);
    game->Wait(0.5);
    // A clone rolls over the trigger without effect. The ball sent after it does what the clone
    // did not.
    EXPECT_TRUE(Bridge().IsClosed());
    Roll(BallType::Ball);
    game->Wait(0.3);
    EXPECT_FALSE(Bridge().IsClosed());
    // While the deck is still coming down the wall has to hold the balls back. It goes once the
    // deck lies in place.
    EXPECT_TRUE(Bridge().ballWallCollider->gameObject.IsActiveSelf());
    game->Wait(1);
    EXPECT_FALSE(Bridge().ballWallCollider->gameObject.IsActiveSelf());
    EXPECT_FALSE(Bridge().ballCollider->gameObject.IsActiveSelf());
    // A dot product of 1 or -1 means the same rotation, so the absolute value is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(Bridge().groundModel->LocalRotation(), Euler(Bridge().groundFinalRotation))), 1,
                1e-3);
}

TEST_F(BridgeTest, SettingsSetTheRotationsAndRubbishLeavesThem) {
    const std::string data = Bridge().GetData();
    const Quat deck = Bridge().groundModel->Rotation();
    // Text that cannot be read and empty text must both leave the settings as they were.
    Bridge().SetData("{not json");
    Bridge().SetData("");
    EXPECT_EQ(Bridge().GetData(), data);
    // The two settings differ in kind: the model's rotation is a quaternion, here the one that
    // turns nothing, and the final rotation is given in angles.
    Bridge().SetData(
        R"({"GroundModelRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "GroundFinalRotation": {"x": 5, "y": 0, "z": 0}})");
    EXPECT_NEAR(Bridge().groundModel->Rotation().w, 1, 1e-4);
    EXPECT_NEAR(Bridge().groundFinalRotation.x, 5, 1e-4);
    EXPECT_NE(Bridge().groundModel->Rotation(), deck);
}

}  // namespace
}  // namespace vorrkal
