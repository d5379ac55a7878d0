/*
 * Checks how level data becomes a playable road: parsing and its complaints, the path with the
 * floor and rails built along it, item motions, pooling, partial reloads, zone choice and a few
 * maths helpers. Most tests start a game through the fixture, lay a road with LoadRoad, whose
 * first argument holds the items and second the road pieces, then step time and read the scene or
 * the singletons. Remote values go to StartGame and a loaded road belongs to the running game, so
 * that order has to be kept. Items are found again by uid, because a reload may replace the object
 * behind one.
 */
#include "content/items/Catalogue.h"
#include "engine/physics/Queries.h"
#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"
#include "level/behaviours/BehaviourController.h"
#include "level/data/ItemContracts.h"
#include "level/data/LevelFile.h"
#include "level/data/MaterialContainer.h"
#include "level/floor/FloorPieceExtensions.h"
#include "level/loader/LevelEditorItem.h"
#include "level/loader/LevelPatternLoader.h"
#include "session/GameMaths.h"
#include "session/balls/BallContainer.h"
#include "session/balls/GamePoolManager.h"
#include "session/levels/LevelLoader.h"
#include "session/road/RoadHandler.h"
#include "session/road/SpawnPoint.h"
#include "session/zones/Zoning.h"
#include "support/RoadTest.h"

using namespace vorrkal;
using testing::HasSubstr;

namespace {

class LevelTest : public support::RoadTest {
protected:
    // Searches inactive items as well, and skips those being destroyed: after a reload the old and
    // the new item can carry the same uid for a while, and the test wants the new one. Look the
    // item up again after a reload instead of keeping the reference.
    static LevelEditorItem& Item(int64_t uid) {
        for (LevelEditorItem* item : Scene::Current().FindAll<LevelEditorItem>(Inactive::Include)) {
            if (item->UID == uid && !item->gameObject.IsBeingDestroyed()) return *item;
        }
        throw std::runtime_error("no such item");
    }
};

// Compares by straight distance, so the 0.1 is shared by the three axes together. It also serves
// for scales, which are Vec3 too.
MATCHER_P(IsAt, point, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, point) < 0.1f;
}

// Each case pairs the members of a level file with the beginning of the expected complaint.
// Indices count from 0, so in start, strait, finish the misspelt piece is road[1]. A narrow road
// before the finish is blamed on the finish, road[2], since that is the piece that does not fit.
TEST_F(LevelTest, ABadFileIsRefusedWithItsNameAndField) {
    StartGame();
    // A valid road for the item cases, so that the item is the only thing left to refuse.
    const std::string road = R"("road": ["start", "finish"])";
    const std::pair<std::string, std::string> cases[] = {
        {R"("road": ["start", "strait", "finish"])", "road[1]: no road piece is called \"strait\""},
        {R"("road": ["start", "left", "left", "finish"])", "road[2]: \"left\" cannot follow here"},
        {R"("road": ["start", "narrow", "finish"])", "road[2]: \"finish\" does not fit a narrow road"},
        {R"("road": ["straight", "finish"])", "road[0]: a road has one \"start\""},
        {R"("road": ["start"])", "road: a road must end with a finish"},
        {road + R"(, "items": [{"type": "gaet", "at": 1}])", "items[0].type: no item"},
        {road + R"(, "items": [{"type": "ball", "at": 500}])", "items[0]: \"at\" lies off the road"},
        {road + R"(, "items": [{"type": "ball", "at": 1, "z": 1}])", "items[0].z"},
        {road + R"(, "items": [{"type": "ball", "at": 1, "road": 2}])", "items[0]: \"road\""},
        {road + R"(, "items": [{"type": "ball", "at": 1, "uid": 4}, {"type": "ball", "at": 2, "uid": 4}])",
         "items[1].uid"},
        {road + R"(, "items": [{"type": "ball", "at": 1, "move": {"steps": [], "secnds": 1}}])",
         "items[0].move.secnds"},
    };
    for (const auto& [members, complaint] : cases) {
        // The members are spliced in after the id, and the name given to the parser must come back
        // in front of the field. Matching a substring lets a case such as items[0].z leave the
        // rest of the wording open.
        EXPECT_THAT([&] { ParseLevelFile("7.json", R"({"id": 7, )" + members + "}"); },
                    testing::ThrowsMessage<FormatError>(HasSubstr("7.json: " + complaint)));
    }
}

TEST_F(LevelTest, EveryLevelBuildsWithItsFirstBallAtTheRig) {
    StartGame();
    for (const PatternData& level : LevelLoader::Instance().patternDatas) {
        SCOPED_TRACE(level.LevelID);
        // Each level takes its turn in the front slot under ID 1, where the restart is expected to
        // pick it up. The copy is finished before the assignment, which matters in the first
        // round, when the level is the front slot itself. Assigning keeps the vector's size, so
        // the loop over it stays valid.
        LevelLoader::Instance().patternDatas.front() = [&] {
            PatternData copy = level;
            copy.LevelID = 1;
            return copy;
        }();
        LevelLoader::Instance().RestartLevel();
        RunFrames(3);
        EXPECT_THAT(BallContainer::Instance().GetPlayerBall()->transform.Position(), IsAt(Vec3(0, 0.5f, 1)));
    }
}

TEST_F(LevelTest, FloorsAndRailsFollowThePathThroughEveryPiece) {
    StartGame();
    LoadRoad(
        "", R"("start", "up", "left", "down-long", "narrow", "up-long", "right", "slope", "right", "widen", "up-longer",
                    "down", "short", "left", "slope-long", "left", "finish")");
    const RoadHandler& road = The<RoadHandler>();
    // The odd step puts the samples at 0.3, 2.0, 3.7 and so on, at varying places within the
    // pieces instead of only at their joints.
    for (float distance = 0.3f; distance < road.Max(); distance += 1.7f) {
        SCOPED_TRACE(distance);
        // The ray starts half a unit above the path, so a floor that follows it is hit at 0.5. A
        // gap gives no hit at all and ends the test.
        const Vec3 centre = road.GetPositionByDistance(distance) + kUp * 0.5f;
        const auto ground = physics::Raycast(centre, -kUp, 1, LayerBit(layer::kGround));
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->distance, 0.5f, 0.08f);
        for (const float side : {-1.f, 1.f}) {
            // The path's own rotation turns the ray square to the road, and the side's sign sends
            // it left or right. One range of 3.6 to 6.4 has to serve both the full width and the
            // narrow stretch.
            const auto rail = physics::Raycast(centre, road.GetRotationByDistance(distance) * kRight * side, 7,
                                               LayerBit(layer::kWall));
            ASSERT_TRUE(rail);
            EXPECT_THAT(rail->distance, testing::AllOf(testing::Gt(3.6f), testing::Lt(6.4f)));
        }
    }
}

// A ball sent diagonally at a rail should come back mirrored, with x reversed and z kept. Starts
// from 13 to 15.25 in steps of 0.25 move the point of contact along the rail, across the joint,
// where a protruding edge would turn the ball aside.
TEST_F(LevelTest, ABallBouncesTrueWhereTwoPiecesMeet) {
    StartGame();
    LoadRoad("");
    for (float start = 13; start < 15.5f; start += 0.25f) {
        Ball& ball = *RollSwarm(1, start).front();
        ball.Body().SetVelocity({19, 0, 19});
        RunSeconds(0.5);
        EXPECT_LT(Angle(ball.Body().Velocity(), Vec3(-1, 0, 1)), 0.5f) << start;
        // Taken away so that the next ball rolls alone.
        ball.Remove(false);
    }
}

TEST_F(LevelTest, TheTrimmedSearchReachesABallFarAheadOfTheSwarm) {
    StartGame();
    LoadRoad("", R"("start", "slope-long", "slope-long", "finish")");
    VertexPath& path = The<RoadPathHandler>().path();
    // This call sets the stretch that the next one searches, so it has to come first. The ball
    // asked for is at 86, which is 40 ahead of the centre at 46, and must still be found.
    path.FindClosestPointsInRange(path.GetPointAtDistance(46), 55);
    EXPECT_NEAR(path.GetClosestDistanceAlongTrimmedPath(path.GetPointAtDistance(86)), 86, 0.01f);
}

TEST_F(LevelTest, SwitchingThePathTakesTheSecondRoadAndKeepsTheOldPathWithoutOne) {
    StartGame();
    LoadRoad("");
    RoadHandler& road = The<RoadHandler>();
    const float length = road.Max();
    // There is no second road yet, so the switch must leave the path as it was, here judged by its
    // length.
    road.SetIsPathSwitched(true);
    EXPECT_EQ(road.Max(), length);

    const PatternData split =
        ParseLevelFile("", R"({"id": 1, "road": ["start", "right", "finish"], "road2": ["start", "left", "finish"]})");
    // Two roads of three pieces give five objects, not six.
    EXPECT_EQ(split.LevelObjectDatas.size(), 5u);
    road.roadPaths2 = split.roadPaths2;
    // The same value is passed a second time and must still take up the road assigned just above.
    road.SetIsPathSwitched(true);
    // The endless finish's slopes stay before the second road's finish.
    std::vector<RoadPathData> extended = split.roadPaths2;
    extended.insert(extended.end() - 1, road.finishExtension.begin(), road.finishExtension.end());
    // With an empty extension the comparison below would hold without proving anything about the
    // slopes.
    EXPECT_FALSE(road.finishExtension.empty());
    // A distance far past the end gives the last point of the path.
    EXPECT_THAT(road.GetPositionByDistance(1e5f), IsAt(road.roadConfigs->ChainPoints(extended).back()));
}

// Start and right together end at (40, 0, 40), as the merge in the next test shows, so the end at
// x = 80 lies 40 further along the new heading.
TEST_F(LevelTest, ThePinballEndReplacesTheFinishPieceOfThePath) {
    StartGame({{"level_end_mode", "2"}});
    LoadRoad("", R"("start", "right", "finish")");
    EXPECT_THAT(The<RoadHandler>().GetPositionByDistance(1000), IsAt(Vec3(80, 0, 40)));
}

TEST_F(LevelTest, FloorSettingsChooseMaterialsAndLayerUntilThePieceIsPooled) {
    StartGame();
    LoadRoad(
        "",
        R"("start", {"piece": "right", "uid": 1, "settings": {"RoadMaterial": 1, "CornerMaterial": 16}}, "finish")");
    auto& floor = Item(1).gameObject.Get<FloorPiece>();
    const MeshRenderer &ground = *floor.roadGroundMeshes[0].Mesh, &rail = *floor.cornerMeshes[1].Mesh;
    const MaterialContainer& materials = MaterialContainer::Instance();
    // A corner number of -3 cannot be used and leaves number 16 from the load in place, while road
    // material 1 also moves the ground to the transparent layer.
    floor.SetData(R"({"RoadMaterial": 1, "CornerMaterial": -3})");
    EXPECT_EQ(ground.materials[0], materials.RoadGlassMaterial);
    EXPECT_EQ(ground.gameObject.Layer(), layer::kGroundTransparent);
    EXPECT_EQ(rail.materials[0], materials.RoadCornerMaterials.at(16));
    // Pooling has to restore the default materials, or the next road to use this piece would show
    // them.
    floor.OnDespawn();
    EXPECT_EQ(ground.materials[0], materials.RoadGroundMaterial);
    EXPECT_EQ(rail.materials[0], materials.RoadCornerMaterials[0]);

    FloorPiece& start = The<FloorPiece>();
    // The point has a positive x, hence the right side, and z = 5 at a ratio of 0.25 fits a piece
    // 20 long.
    const auto info = FloorPieceExtensions::GetPointInfo(start, {2, 3, 5});
    EXPECT_TRUE(info && info->IsRight && std::abs(info->ZRatio - 0.25f) < 0.01f);
    FloorPieceExtensions::MergePiece(start, floor);
    EXPECT_THAT(start.EndPoint().Position(), IsAt(Vec3(40, 0, 40)));
}

// Steps follow the item's own axes. After a turn of 90, forward is +x and right is -z, so 2
// forward and 1 right lead from (0, 0, 10) to (2, 0, 9). Scale steps multiply: 2 by (1, 2, 1)
// gives (2, 4, 2). The pair spins twice by 90, which carries the child from x = 3 to -3; the
// group's scale of 2 enlarges the child but not its offset.
TEST_F(LevelTest, MotionsPlayAlongTheItemsAxesAndATriggerReplacesThem) {
    StartGame();
    LoadRoad(R"({"type": "hole-trigger", "uid": 1, "at": 10, "turn": 90, "inTurn": true,
                 "move": [{"steps": [[0, 0, 2], [1, 0, 0]], "loops": 1}, {"steps": [[0, 3, 0]], "loops": 1, "triggered": true}],
                 "grow": {"steps": [[2, 2, 2], [1, 2, 1]], "loops": 1, "seconds": 0.2}},
                {"group": "Pair", "at": 30, "scale": 2, "spin": {"steps": [[0, 90, 0], [0, 90, 0]], "loops": 1, "seconds": 0.5},
                 "items": [{"type": "hole-trigger"}, {"type": "hole-trigger", "uid": 2, "x": 3}]})");
    RunSeconds(1.2);
    EXPECT_THAT(Item(1).transform.Position(), IsAt(Vec3(2, 0, 9)));
    EXPECT_THAT(Item(1).transform.LocalScale(), IsAt(Vec3(2, 4, 2)));
    EXPECT_THAT(Item(2).transform.Position(), IsAt(Vec3(-3, 0, 30)));
    EXPECT_THAT(Item(2).transform.WorldScale(), IsAt(Vec3(2)));

    // The triggered motion starts from where the first one ended, so only y changes, from 0 to 3.
    Item(1).gameObject.Get<BehaviourController>().TriggerBehaviour(TriggerType::None);
    RunSeconds(1.2);
    EXPECT_THAT(Item(1).transform.Position(), IsAt(Vec3(2, 3, 9)));
}

TEST_F(LevelTest, AUsedUpItemStopsMoving) {
    StartGame();
    LoadRoad(
        R"({"type": "chain-wall", "uid": 1, "at": 30, "settings": {"value": 1}, "move": {"steps": [[0, 0, 9]], "seconds": 9}})");
    RollSwarm(1, 25);
    RunSeconds(1);
    // A copy, since the comparison below needs the place from a second ago. The check against 30.1
    // proves that the wall was moving before the ball used it up.
    const Vec3 stopped = Item(1).transform.Position();
    RunSeconds(1);
    EXPECT_GT(stopped.z, 30.1f);
    EXPECT_EQ(Item(1).transform.Position(), stopped);
}

// The drawn item is the twin of the fake one, not of the real one. 9001 can therefore reach 9003
// only if the physics twin is substituted first and the cartoon twin is then looked up for the
// result.
TEST_F(LevelTest, TwinsAreSubstitutedOneAfterTheOther) {
    StartGame({{"cartoon_art_active", "true"}});
    const Recipe empty = [](GameObject&) {};
    AddItem(9001, "real", empty);
    AddItem(9002, "fake", empty, {.fakePhysicsTwinOf = 9001});
    AddItem(9003, "drawn", empty, {.cartoonTwinOf = 9002});
    LoadRoad(R"({"type": "real", "uid": 1, "at": 5})");
    EXPECT_EQ(Item(1).PrefabID, 9003);
}

TEST_F(LevelTest, APartialReloadRenewsItemsAndTheirBallsButNotTheRoad) {
    StartGame();
    LoadRoad(R"({"type": "ball", "uid": 2, "at": 15}, {"type": "chain-wall", "uid": 3, "at": 18})",
             R"({"piece": "start", "uid": 1}, "finish")");
    const Ref<LevelEditorItem> floor = Item(1), wall = Item(3);
    const Lease<Ball> ball = Item(2).gameObject.Get<SpawnPoint>().TargetBall();
    ASSERT_TRUE(ball);
    // The road piece's uid is in the list on purpose: it must survive even when named.
    LevelPatternLoader::Instance()->ClearAndLoadLevelItems({1, 2, 3});
    RunFrames(7);
    EXPECT_TRUE(floor);
    // Both handles must have let go: the wall was replaced, and the ball went with the item that
    // had spawned it.
    EXPECT_FALSE(wall || ball);
    EXPECT_THAT(Item(3).transform.Position(), IsAt(Vec3(0, 0, 18)));
    EXPECT_TRUE(Item(2).gameObject.Get<SpawnPoint>().TargetBall()->IsCloneBall());
}

TEST_F(LevelTest, APooledItemKeepsNothingOfItsLastPlacement) {
    StartGame();
    LoadRoad(R"({"type": "coin", "uid": 1, "at": 15, "move": {"steps": [[4, 0, 0]], "triggered": true}})");
    const Ref<LevelEditorItem> coin = Item(1);
    LoadRoad(R"({"type": "coin", "uid": 1, "at": 20})");
    // Without the same object coming back from the pool, the rest would say nothing about
    // leftovers. A motion kept from the first placement would carry the coin towards x = 4 once
    // triggered.
    ASSERT_EQ(&Item(1), coin.Get());
    coin->gameObject.Get<BehaviourController>().TriggerBehaviour(TriggerType::None);
    RunSeconds(0.5);
    EXPECT_THAT(coin->transform.Position(), IsAt(Vec3(0, 0, 20)));
}

TEST_F(LevelTest, APartialReloadLeavesACollectedCoinInItsPool) {
    StartGame();
    LoadRoad(R"({"group": "Pair", "at": 15, "items": [{"type": "coin", "uid": 1}, {"type": "block", "uid": 2}]})");
    const Transform& coin = Item(1).transform;
    GamePoolManager::Instance()->DespawnObj(coin.gameObject);
    const Transform* shelf = coin.Parent();
    // Only the block is reloaded. The coin shares its group but has already been collected, so it
    // must stay under the parent the pool gave it.
    LevelPatternLoader::Instance()->ClearAndLoadLevelItems({2});
    RunFrames(7);
    EXPECT_EQ(coin.Parent(), shelf);
}

TEST_F(LevelTest, ABallThatLeavesTheRoadIsRemovedButAWaitingOneIsLeftAlone) {
    StartGame();
    LoadRoad(R"({"type": "ball", "uid": 1, "at": 15}, {"type": "outside-trigger", "at": 15})");
    const Lease<Ball> stray = RollSwarm(1, 8, 0).front();
    stray->OnTriggerFree();
    // Ten units to the side is beyond the rails, which the path test finds no farther out than
    // 6.4.
    stray->transform.Translate(kRight * 10.f);
    RunSeconds(3);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(Item(1).gameObject.Get<SpawnPoint>().TargetBall()->gameObject.IsActive());
}

// A saved zone of 40 shows as the last one in rotation: 2 of three, or 9 for the list of twelve,
// which is held to ten. From there the zone changes every second level and wraps, as in 2, 0, 0,
// 1, 1, 2. The list 11,12 leaves only zone 0.
TEST_F(LevelTest, ZonesRotateAmongAsManyAsTheListNames) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"2,4,6", {2, 0, 0, 1, 1, 2}}, {"11,12", {0, 0, 0, 0, 0, 0}}, {"1,1,1,1,1,1,1,1,1,1,1,1", {9, 0, 0, 1, 1, 2}}};
    for (const auto& [list, expected] : cases) {
        // Both saved values are set before each start, so no case inherits the progress of the one
        // before.
        Zoning::ZoneSaveKey.Set(40);
        Zoning::ExpSaveKey.Set(0);
        StartGame({{"zone_list", list}, {"change_zone_per_level", "2"}});
        Zoning& zoning = Zoning::Instance();
        std::vector<int> shown;
        while (shown.size() < expected.size()) {
            zoning.SelectNextZone();
            zoning.ChangeZone();
            shown.push_back(zoning.ZoningIndex());
            EXPECT_EQ(RenderSettings::Instance().skybox, zoning.zones.at(shown.back()).skyMaterial);
        }
        EXPECT_EQ(shown, expected) << list;
    }
}

// Halfway values round to the even quarter: 0.375 is 1.5 quarters and 0.625 is 2.5, and both give
// two. An angle of 300 counts as -60, is held at -45 and comes back as 315. A comma is read as a
// group separator, so "1,5" is 15.
TEST(GameMathsTest, RoundsWrapsAndReads) {
    EXPECT_EQ(GameMaths::QuarterValue(0.375f), 0.5f);
    EXPECT_EQ(GameMaths::QuarterValue(0.625f), 0.5f);
    EXPECT_EQ(GameMaths::Remap(0, 0, 5, 10, 3), 5);
    EXPECT_EQ(GameMaths::ClampAngle(360), 360);
    EXPECT_EQ(GameMaths::ClampAngle(-30), 330);
    EXPECT_EQ(GameMaths::ClampAngle(300, -45, 45), 315);
    EXPECT_EQ(GameMaths::GetFloat("1,5"), 15);
    EXPECT_THROW(GameMaths::GetFloat("x"), FormatError);
}

}  // namespace
