// Every template of the catalogue, alone on a short road and hit by a swarm. A new template needs a row in Cases.
#include <numeric>

#include "level/data/LevelPrefabList.h"
#include "level/items/breakables/FractureObstacle.h"
#include "level/items/bursts/SpecialBall.h"
#include "level/items/explosions/CloneBall.h"
#include "level/items/explosions/ExplosionObject.h"
#include "level/items/explosions/SecretBall.h"
#include "level/items/forces/ButtonTrigger.h"
#include "level/items/forces/GrassArea.h"
#include "level/items/patrol/MonsterBall.h"
#include "level/items/patrol/Stickman.h"
#include "level/items/props/DOAnimationSetter.h"
#include "level/items/swallow/Jackpot.h"
#include "level/items/swallow/PortalGateway.h"
#include "level/triggers/JumpTrigger.h"
#include "playtest/Bot.h"
#include "roads/glass/BreakableGlassHole.h"
#include "roads/pipe/PipeController.h"
#include "session/GameConfigs.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "support/ItemTest.h"

namespace vorrkal {
namespace {

using support::ItemTest;
using Check = std::function<void(ItemTest&)>;

// The z of the item under test. The checks are mostly written relative to it, so that "beyond"
// means farther down the road.
constexpr float kItemAt = 24;
// The swarm and the one thrown ball.
constexpr int kBallsSent = ItemTest::kSwarmSize + 1;

// One row of the catalogue: the entry to place, how to send the swarm at it, and what must be true
// afterwards. The defaults suit an item that is met in the middle of the road and has done its
// work after 2.5 seconds.
struct Case {
    std::string type;
    std::string fields;  ///< Of its entry in the level file, besides "type" and "at".
    Check didItsJob;     ///< Asked `seconds` after the swarm has set off.
    // Must not be less than the 1.2 seconds at which the test takes its second picture, as only
    // the difference is waited for after that.
    double seconds = 2.5;
    // Passed on to SendSwarm. Negative is to the left: the left wall uses -15 and the right one
    // 15.
    float aim = 0;
    std::string helper;                                       ///< A second entry, for an item that acts on another.
    std::vector<std::pair<std::string, std::string>> remote;  ///< Remote settings of its level.
};

int BallsBeyond(float z) {
    // An entry of the list may be empty, so it is tested before its position is read.
    const auto isBeyond = [z](const auto& ball) { return ball && ball->transform.Position().z > z; };
    return int(std::ranges::count_if(BallContainer::Instance().Balls(), isBeyond));
}

// Expects these burst events in this order, and as many spawned balls as they add up to: {3, 3}
// needs six. More than half of that number must have got past z 27, so balls that merely appear
// and get stuck do not pass.
Check Bursts(std::vector<int> sizes) {
    return [sizes](ItemTest& t) {
        EXPECT_EQ(t.heard.bursts, sizes);
        EXPECT_EQ(t.heard.spawns, std::accumulate(sizes.begin(), sizes.end(), 0));
        EXPECT_GT(BallsBeyond(kItemAt + 3), t.heard.spawns / 2) << "The new balls must go down the road";
    };
}

/// Ten balls times the multiplier at the hit.
void BurstsByItsMultiplier(ItemTest& t) {
    // The multiplier changes while the item waits, so the value at the hit is taken from the
    // reported event. With 2.35 the 23.5 balls are rounded up to 24. If nothing was reported, at()
    // throws and the test fails.
    Bursts({CeilToInt(10 * t.Reported("multiplier_ball_hit").at(0).Require<float>("multiplier"))})(t);
}

Check BurstsByUpgrade(float factor) {
    // The upgrade is looked up when the check runs, because the rows are also built while the
    // tests are being registered, before there is a game to ask.
    return [factor](ItemTest& t) { Bursts({BurstSize::OfUpgrade(factor).balls})(t); };
}

/// The thrown ball, which meets it head on, has come back.
void TurnsTheBallBack(ItemTest&) {
    EXPECT_LT(BallContainer::Instance().GetPlayerBall()->transform.Position().z, kItemAt);
}

void StopsTheThrow(ItemTest&) {
    // Being able to aim again means that the throw is over; the ball must also lie within two
    // units of the item.
    EXPECT_TRUE(playtest::Bot::CanAim());
    EXPECT_NEAR(BallContainer::Instance().GetPlayerBall()->transform.Position().z, kItemAt, 2);
}

// One ball past the wall is enough, as none could pass while the chain held.
void SnapsItsChain(ItemTest&) { EXPECT_GT(BallsBeyond(kItemAt + 3), 0); }

// Stands well behind the item and moves once, by 3 to the side, but only when triggered. The rows
// that use it name its uid, 7, in their IdList.
const std::string kWaitingPaddle =
    R"({"type": "paddle", "uid": 7, "at": 60, "move": {"steps": [[3, 0, 0]], "loops": 1, "triggered": true}})";
void StartsThePaddle(ItemTest& t) { EXPECT_NEAR(t.Item<DOAnimationSetter>().transform.Position().x, 3, 0.01); }

Ball& Thrown() { return *BallContainer::Instance().GetPlayerBall(); }

/// On an empty road it would have come to about 37.
Check ThrownBallIsBetween(float from, float to) {
    // Bounds above 37 thus ask for a push and bounds below it for a brake. The height must be one
    // radius, so a ball that is sinking, flying or lying on top of the item fails.
    return [=](ItemTest&) {
        EXPECT_GT(Thrown().transform.Position().z, from);
        EXPECT_LT(Thrown().transform.Position().z, to);
        EXPECT_NEAR(Thrown().transform.Position().y, Ball::kRadius, 0.01);
    };
}

Check TakesBalls(int atLeast) {
    // An upper limit on what is left, since how many balls of the swarm reach the item can vary.
    return [=](ItemTest& t) { EXPECT_LE(t.BallsInPlay(), kBallsSent - atLeast); };
}

void TakesAnyButTheThrownBall(ItemTest& t) {
    // At least one ball is gone, yet the thrown one, which meets the item too, is still
    // registered.
    TakesBalls(1)(t);
    EXPECT_TRUE(BallContainer::Instance().Contains(Thrown()));
}

/// The thrown ball set it off, and balls near it shrank.
template <class Bomb>
void Explodes(ItemTest& t) {
    EXPECT_TRUE(t.Item<Bomb>().IsTriggered());
    EXPECT_FALSE(t.Item<Bomb>().bombObject->IsActive());
    const auto shrunk = [](const auto& ball) { return ball && ball->transform.LocalScale().x < 0.99f; };
    // Shrinking balls may already have left play when this runs, so the missing ones are added to
    // those still visibly small: three small and two gone make five.
    EXPECT_GT(std::ranges::count_if(BallContainer::Instance().Balls(), shrunk) + kBallsSent - t.BallsInPlay(), 0);
}

void Shatters(ItemTest& t) {
    // The whole obstacle is hidden once broken, and the thrown ball must have gone on at least
    // five units past it.
    EXPECT_FALSE(t.Item<FractureObstacleAnimation>().gameObject.IsActive());
    ThrownBallIsBetween(kItemAt + 5, 60)(t);
}

/// Nothing counted, and the ball rolled on through the fallen figure.
void FallsLimp(ItemTest& t) {
    // Looked up by the base class, so that one check serves both the plain and the animated
    // stickman.
    const StickmanBase& stickman = t.Item<StickmanBase>();
    EXPECT_TRUE(stickman.ragdoll->IsLimp());
    EXPECT_LT(stickman.ragdoll->Root().transform.Position().y, 1.2) << "It lies on the road";
    EXPECT_TRUE(t.heard.bursts.empty());
    ThrownBallIsBetween(kItemAt + 3, 80)(t);
}

// The rows expect one more than their EatLimit: a limit of 3 means four balls eaten, and a limit
// of 1 means two. After that the monster's collider is off and the rest of the balls are still in
// play.
Check Eats(int balls) {
    return [=](ItemTest& t) {
        EXPECT_EQ(t.Item<MonsterBall>().EatCount(), balls);
        EXPECT_FALSE(t.Item<MonsterBall>().monsterCollider->IsEnabled());
        EXPECT_EQ(t.BallsInPlay(), kBallsSent - balls);
    };
}

// Builds the whole table anew on each call. A row's position is its test parameter and part of its
// test and picture names, so a row put in the middle renames all that come after it.
std::vector<Case> Cases() {
    // A function and not a stored pointer, so that the handler is fetched when a check runs and
    // not when the table is built.
    const auto hub = [] { return GameStatusHandler::Instance(); };
    // clang-format off
    return {
        {"ball", "", BurstsByUpgrade(1)},
        {"hole-trigger", R"("scale": 2)", [](ItemTest&) { EXPECT_TRUE(BallContainer::Instance().GetPlayerBall()->IsFree()); }},
        {"outside-trigger", R"("scale": [13, 2, 2])", [](ItemTest& t) { EXPECT_EQ(t.BallsInPlay(), 0); }},
        {"chain-wall", R"("settings": {"value": 5})", SnapsItsChain},
        {"dynamic-chain-wall", R"("settings": {"startValue": 3, "endValue": 5, "changeTime": 1, "changeAmount": 1})", SnapsItsChain},

        {"gate", R"("settings": {"gateType": 0, "gateValue": 12})", Bursts({12})},
        {"gate-wide", R"("settings": {"gateType": 1, "gateValue": 3})", Bursts(std::vector(kBallsSent, 2))},
        {"gate-small", R"("settings": {"gateType": 2})", [=](ItemTest&) { EXPECT_TRUE(hub()->Shots().IsMultiple()); }},
        {"gate", R"("settings": {"gateType": 3})", [=](ItemTest&) { EXPECT_TRUE(hub()->IsSpreadShot()); }},
        {"gate", R"("settings": {"gateValue": 8, "isRandomGate": true})", Bursts({8})},
        {"wall-left", R"("x": -6.5, "settings": {"value": 4})", 
         [](ItemTest& t) { ASSERT_GT(t.heard.pops, 1); Bursts(std::vector(t.heard.pops, 4))(t); }, 3, -15},
        {"wall-right", R"("x": 6.5, "settings": {"value": 3, "wallType": 1, "isDirectional": true, "ballThrowForce": 20})",
         [](ItemTest& t) { EXPECT_GT(t.BallsInPlay(), kBallsSent + 2); EXPECT_EQ(t.heard.spawns, 0); }, 3, 15},

        {"multiplier-ball", "", BurstsByItsMultiplier},
        {"special-ball", R"("settings": {"positions": [{"pos": [1, 0, 0]}, {"pos": [-1, 0, 0]}]})", BurstsByUpgrade(2)},
        {"gift-box", "", Bursts({25}), 3},
        {"round-gift-box", "", BurstsByUpgrade(2)},
        {"chest", "", BurstsByUpgrade(2)},
        {"golem", "", Bursts({12})},
        {"golem", R"("settings": {"spawnAmount": 20, "isAnim": true, "positions": [{"pos": [1.5, 0, 0]}, {"pos": [-1.5, 0, 0]}]})", Bursts({20})},

        {"behaviour-trigger", R"("settings": {"IdList": [7]})", StartsThePaddle, 2, 0, kWaitingPaddle},
        {"switch-line", R"("settings": {"IdList": [7]})", StartsThePaddle, 2, 0, kWaitingPaddle},
        {"stop-trigger", "", StopsTheThrow},
        {"stop-line", "", StopsTheThrow},
        {"jump-trigger", R"("settings": {"DrawAngle": 30})", [](ItemTest& t) {
            // The angle must have come from the settings, and the trigger must not be left in its
            // triggered state once the swarm has gone by.
            EXPECT_EQ(t.Item<JumpTrigger>().JumpTriggerData.DrawAngle, 30);
            EXPECT_FALSE(t.Item<JumpTrigger>().isTriggered); }},
        {"paddle", R"("settings": {"duration": 1, "loopCount": 1, "endValueV3": [0, 20, 0]})", [](ItemTest& t) {
            // One loop of one second ends at the 20 degrees from the settings, and the paddle has
            // to stay there.
            EXPECT_NEAR(t.Item<TweenAnimation>().transform.EulerAngles().y, 20, 0.01);
            TurnsTheBallBack(t); }},
        {"block-short", R"("x": 1.2)", TurnsTheBallBack},
        {"block", R"("x": 2)", TurnsTheBallBack},
        {"block-long", R"("x": 2.7)", TurnsTheBallBack},
        {"barrier", R"("turn": 90, "settings": {"value": 1})", TurnsTheBallBack},
        {"post", R"("settings": 2)", TurnsTheBallBack},

        {"coin", "", [=](ItemTest& t) { EXPECT_EQ(t.heard.pops, 1); EXPECT_GT(hub()->GetCollectedCurrency(), 0); }},
        {"magnet", "", [](ItemTest& t) { EXPECT_EQ(t.heard.pops, 1); }, 2.5, 0, R"({"type": "ball", "at": 34, "x": 4})"},
        {"side-pipes", R"("settings": {"spawnBallAmount": 3})", [](ItemTest& t) {
            // One burst of three for each of the two pipes, and all six balls must still be
            // waiting as clones.
            EXPECT_EQ(t.heard.bursts, (std::vector{3, 3}));
            EXPECT_EQ(BallContainer::Instance().Clones().size(), 6u); }, 4.5},
        {"vase", R"("settings": {"value": 14.9})", Bursts({14})},
        {"vase-animated", "", Bursts({10})},
        {"crate", "", Shatters},
        {"crate-animated", "", Shatters},

        {"lava", R"("settings": {"colorValue": "#FF9070", "intensity": 0.5})", TakesBalls(10), 4.5},
        {"lava-cartoon", "", TakesBalls(10), 4.5},
        {"lava-vent", "", TakesBalls(4), 4.5},
        {"fish-trap", "", TakesAnyButTheThrownBall},
        {"spike-trap", "", TakesAnyButTheThrownBall},
        {"brick-wall", "", [](ItemTest& t) { EXPECT_EQ(t.BallsInPlay(), kBallsSent - 10 + 30); }, 3.5},
        {"brick-wall-weak", "", [](ItemTest& t) { EXPECT_EQ(t.BallsInPlay(), kBallsSent - 3 + 12); }},
        {"swamp", "", ThrownBallIsBetween(kItemAt, 31)},
        {"jelly", "", [=](ItemTest&) { EXPECT_TRUE(hub()->IsSpreadShot() && Thrown().IsJelly()); }},
        {"slow-strip", R"("settings": {"speedLimitValue": 4})", ThrownBallIsBetween(kItemAt, 31)},

        {"road-bump", R"("settings": {"ReduceSpeedPercentage": 120})", ThrownBallIsBetween(kItemAt + 3, 35)},
        {"bumper", "", TurnsTheBallBack},
        {"mushroom", R"("settings": {"value": 5})", TurnsTheBallBack},
        {"speeder", "", ThrownBallIsBetween(48, 80)},
        {"fan", R"("x": -7, "turn": 90)", [](ItemTest&) { EXPECT_GT(Thrown().transform.Position().x, 2); }, 1.3},
        {"vacuum", R"("x": 1.5)", ThrownBallIsBetween(kItemAt - 3, kItemAt + 3), 15},
        {"pusher", "", ThrownBallIsBetween(48, 80)},
        {"button", "", [](ItemTest& t) {
            // The cap stays pressed down, while the ball comes to rest where it would have on an
            // empty road.
            EXPECT_NEAR(t.Item<ButtonTrigger>().button.cap->LocalPosition().y, -0.45, 0.001);
            ThrownBallIsBetween(35, 39)(t); }},
        {"window", "", [](ItemTest& t) { EXPECT_FALSE(t.Reported("gate_hit").empty()); }},
        {"grass", "", [](ItemTest& t) { EXPECT_TRUE(t.Item<GrassArea>().grassMat->materials[0]->mask); }},

        {"portal", "", [](ItemTest& t) {
            // Stops here if there was no burst, since the next lines read the first entry.
            ASSERT_EQ(t.heard.bursts.size(), 1u);
            EXPECT_EQ(t.heard.bursts[0], t.Item<PortalGateway>().EnteredBallCount());
            // The balls must come out far down the road, past z 50, and at least as many as the
            // portal took in.
            EXPECT_GE(BallsBeyond(kItemAt + 26), t.heard.bursts[0]); }, 5},
        {"igloo", "", [](ItemTest& t) {
            // The burst follows the plain upgrade and does not depend on how many balls went in.
            EXPECT_EQ(t.heard.bursts, std::vector{BurstSize::OfUpgrade().balls});
            EXPECT_GE(BallsBeyond(kItemAt + 5), BurstSize::OfUpgrade().balls); }, 3.5},
        {"jackpot", "", [](ItemTest& t) {
            // No burst is announced, so success is measured by the balls past the item: all that
            // entered and ten more.
            EXPECT_TRUE(t.heard.bursts.empty());
            EXPECT_GE(BallsBeyond(kItemAt + 2), t.Item<Jackpot>().EnteredBallCount() + 10); }, 7},
        {"mud-ball", "", BurstsByUpgrade(1)},

        {"bomb-ball", R"("settings": {"explosionRadius": 5})", Explodes<BombBall>},
        {"toxic-ball", R"("settings": {"explosionRadius": 5})", Explodes<ToxicBall>},
        {"frozen-ball", R"("settings": {"explosionRadius": 5, "isIdleAnimEnabled": false})", Explodes<FrozenBall>},
        {"clone-ball", "", [](ItemTest& t) {
            // Being triggered is not enough; the burst must also have the size of the plain
            // upgrade.
            EXPECT_TRUE(t.Item<CloneBall>().IsTriggered());
            Bursts({BurstSize::OfUpgrade().balls})(t); }},
        {"secret-ball", R"("settings": {"BallType": 1})", [](ItemTest& t) {
            // Type 1 turns into a special ball and so bursts with twice the upgrade. The next
            // row's type 2 has to behave as a multiplier ball.
            EXPECT_TRUE(t.Item<SecretBall>().GetCurrentBall().GetComponent<SpecialBall>());
            BurstsByUpgrade(2)(t); }},
        {"secret-ball", R"("settings": {"BallType": 2})", BurstsByItsMultiplier},
        {"secret-ball", R"("settings": {"BallType": 0})", [](ItemTest& t) {
            // Type 0 has no other item to turn into here: it is used up by itself and gives the
            // plain upgrade.
            EXPECT_TRUE(t.Item<SecretBall>().IsUsed());
            Bursts({BurstSize::OfUpgrade().balls})(t); }},
        {"finish-bonus-ball", "", BurstsByUpgrade(3), 2.5, 0, "",
         {{"booster_finishBonusBall", "true"}, {"booster_finishBonusBall_startLevel", "1"}}},

        {"wind-area", R"("settings": {"AreaSize": 40, "WindAreaForces": [{"Force": 20, "YDirection": 90, "Duration": 2}]})",
         [](ItemTest& t) {
            // The whole swarm passes through the area, yet its entry is announced just once. A
            // direction of 90 blows towards positive x.
            EXPECT_EQ(t.game->EventCount("OnWindEnter"), 1);
            EXPECT_GT(Thrown().transform.Position().x, 1); }, 2},
        {"camera-trigger", R"("settings": {"ExtraHeight": {"Value": 4, "Time": 0.5}})", [](ItemTest& t) {
            EXPECT_EQ(t.game->EventCount("OnCameraTriggerEnter"), 1);
            // Compared with the designed height, as the trigger changes the live one: the 4 from
            // the settings must be there in full after its half second.
            EXPECT_FLOAT_EQ(GameConfigs::Instance().camera.height, GameConfigs::Instance().designedCamera.height + 4); }},
        {"camera-reset-trigger", R"("settings": {"ResetTime": 0.5})", [](ItemTest& t) {
            EXPECT_EQ(t.game->EventCount("OnCameraResetTrigger"), 1); }},

        {"pipe", R"("settings": {"PipePieceUIDs": [1], "PipeTime": 1, "PipeMultiplier": 2})", [](ItemTest& t) {
            const int entered = t.Item<PipeController>().EnteredBallCount();
            // With no ball in the pipe the comparison below would say nothing about its
            // multiplier.
            ASSERT_GT(entered, 0);
            // With a PipeMultiplier of 2, three balls that enter must be announced as one burst of
            // six.
            EXPECT_EQ(t.heard.bursts, std::vector{2 * entered});
            EXPECT_GE(t.heard.spawns, 2 * entered); }, 5, 0, R"({"type": "pipe-piece", "uid": 1, "at": 34, "y": 6})"},
        {"pipe-piece", R"("y": 6)", ThrownBallIsBetween(kItemAt + 5, 60)},
        {"pipe-piece-long", R"("y": 6)", ThrownBallIsBetween(kItemAt + 5, 60)},
        {"glass-hole", R"("settings": {"BreakTime": 0.3})", [](ItemTest& t) {
            // The glass has to be broken and at least one ball must have fallen through.
            EXPECT_TRUE(t.Item<BreakableGlassHole>().IsBroke());
            TakesBalls(1)(t); }},

        {"stickman", R"("settings": {"positions": [{"pos": [2, 0, 0]}, {"pos": [-2, 0, 0]}]})", FallsLimp},
        {"stickman", R"("settings": {"isAnimEnabled": false, "bodyTransforms": [{"pos": [0, 0.4, 0], "rot": [-0.7071, 0, 0, 0.7071]}]})", FallsLimp},
        {"stickman-animated", R"("turn": 180, "settings": {"animIndex": 3})", FallsLimp},
        {"stickman-animated", R"("settings": {"animIndex": 0, "positions": [{"pos": [3, 0, 0]}, {"pos": [-3, 0, 0]}]})", FallsLimp},
        {"monster-ball", R"("turn": 180, "settings": {"Speed": 5, "EatLimit": 3})", Eats(4)},
        {"monster-ball", R"("settings": {"Speed": 2, "EatLimit": 1, "PointTransforms": [{"pos": [4, 0, 0]}, {"pos": [-4, 0, 0]}]})", Eats(2)},
    };
    // clang-format on
}

// The parameter is the number of a row and not the row itself, so the same number can serve for
// the test's name and its pictures.
class EveryItem : public ItemTest, public testing::WithParamInterface<size_t> {};

// GoogleTest allows no hyphens in test names, hence the underscores. The row number keeps names
// apart where a type has several rows, so row 1 becomes hole_trigger_1.
std::string NameOf(size_t row) {
    std::string name = fmt::format("{}_{}", Cases()[row].type, row);
    std::ranges::replace(name, '-', '_');
    return name;
}

// Every row goes through the same course: a picture at rest, the swarm, a picture at 1.2 seconds,
// and the row's own check. The level is then played to its end, so an item that does its job but
// blocks the finish still fails.
TEST_P(EveryItem, DoesItsJobAndTheLevelEnds) {
    // A copy, as the table is a temporary that is gone after this line.
    const Case item = Cases()[GetParam()];
    // Puts the comma in front only if there is something to add. Empty fields or a missing helper
    // would otherwise leave a stray comma and break the JSON.
    const auto andThen = [](const std::string& text) { return text.empty() ? "" : ", " + text; };
    Place(fmt::format(R"({{"type": "{}", "at": {}{}}}{})", item.type, kItemAt, andThen(item.fields),
                      andThen(item.helper)),
          item.remote);
    game->Wait(1);  // For the loading screen to fade.
    Photograph(NameOf(GetParam()) + "-idle");

    constexpr double kSecondsToAction = 1.2;
    SendSwarm(item.aim);
    game->Wait(kSecondsToAction);
    Photograph(NameOf(GetParam()) + "-hit");
    // Only the rest of the time is waited for: 1.3 seconds for a row of 2.5, and a tenth of a
    // second for the fan.
    game->Wait(item.seconds - kSecondsToAction);
    // An ASSERT that fails inside the check only leaves the check, so the level is still played to
    // its end.
    item.didItsJob(*this);
    PlayToTheEnd();
}

// The end of the range is not included, so each row is run exactly once.
INSTANTIATE_TEST_SUITE_P(Items, EveryItem, testing::Range<size_t>(0, Cases().size()),
                         [](const auto& row) { return NameOf(row.param); });

using ItemCatalogue = ItemTest;

// Compares the templates' names with the `type` of the rows, so the two must be spelled alike.
// More than one row for a template is fine.
TEST_F(ItemCatalogue, EveryTemplateHasACase) {
    constexpr int kFirstItemId = 100;  // Below it are the road and the finish.
    StartGame();
    const std::vector<Case> cases = Cases();
    for (const LevelItemInfo& info : LevelPrefabList::Instance().levelItems) {
        // Road pieces are told by their type as well, since they may also have ids of 100 and up.
        if (info.prefabId < kFirstItemId || info.type == RunnerLevelItemType::Road) continue;
        // Adds a failure and carries on, so that a single run names all the templates without a
        // row.
        if (std::ranges::count(cases, info.prefab.Name(), &Case::type) == 0) ADD_FAILURE() << info.prefab.Name();
    }
}

}  // namespace
}  // namespace vorrkal
