/*
 * Plays short levels through touches, bot throws and fired events, then checks aiming, throwing,
 * slow motion, the camera and the pop sound from outside. A test starts a level from a road, an
 * item list and optional remote settings, lets frames or seconds pass, and reads the state that
 * results. The order of touch, wait and check is therefore part of what is tested. Objects are
 * reached through the hub and the singletons, so a new level or game inside a test changes what
 * the helpers return.
 */
#include "engine/Render.h"
#include "engine/path/VertexPath.h"
#include "foundation/events/GameEvents.h"
#include "playtest/Bot.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraFeedback.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelLoader.h"
#include "session/road/RoadPathHandler.h"
#include "session/sound/SFXPlayer.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"
#include "support/GameTest.h"

namespace vorrkal {
namespace {

using playtest::Bot;

constexpr const char* kLongRoad = R"("start", "straight", "straight", "straight", "straight", "straight", "finish")";
constexpr const char* kOneBall = R"({"type": "ball", "at": 10})";
// The screen point where the tests put a finger down; drags are written as offsets from it.
constexpr Vec2 kOnRoad{540, 1050};

MovementController& Controller() { return Hub().MovementController(); }
// Fetched on each call rather than kept, because the aim can pass to another ball during a test.
// There must be a player's ball, as the pointer is dereferenced unchecked.
Ball& Player() { return *BallContainer::Instance().GetPlayerBall(); }

class Throwing : public support::GameTest {
protected:
    // Aims straight ahead, lets go and returns the speed read inside the finger-up event. The ball
    // stays in flight afterwards, so the caller decides what to wait for.
    float SpeedOfAThrow() {
        // As it leaves: the speed limit may take hold within the same frame.
        float speed = 0;
        Bot bot(*game);
        bot.Aim(0);
        // The handler writes to a local variable, so the finger has to go up before this method
        // returns. If no such event fired, the result would be 0.
        Input::Instance().onFingerUp.SubscribeOnce(*game, [&] { speed = Player().GetSpeed(); });
        bot.Release();
        return speed;
    }
};

TEST_F(Throwing, TheBallFollowsTheAimLineThroughItsFirstBounce) {
    for (const char* road : {kLongRoad, R"("start", "right", "straight", "finish")"}) {
        for (const float degrees : {-60.f, -35.f, -20.f, -8.f, 25.f, 50.f}) {
            StartLevel(road, "");
            // Set between the start of the level and the aim, so that the line copied below is
            // drawn with this distance.
            GameConfigs::Instance().indicatorDistance = 45;
            Bot bot(*game);
            bot.Aim(degrees);
            // A copy, because the ball is compared with the line as it stood during the aim,
            // whatever happens to the indicator after the release.
            const std::vector<Vec3> drawn = Hub().IndicatorHandler().throwPowerLine->points;
            // Lines with fewer than 61 points are passed over; this also keeps the span below
            // within its bounds.
            if (drawn.size() < 61) continue;  // No bounce.
            const VertexPath line{std::span(drawn).first(61)};
            bot.Release();

            float widestGap = 0;
            // Measures first and then runs a frame. The loop ends 1.5 short of the line's end, or
            // as soon as the ball has slowed to a speed of 1.
            for (float along = 0; along < line.Length() - 1.5f && Player().GetSpeed() > 1; RunFrames(1)) {
                const Vec3 ball = Player().Body().Position();
                along = line.GetClosestDistanceAlongPath(ball);
                // Height is dropped, so only the sideways gap counts: a ball 0.3 beside the line
                // and 0.5 above it gives 0.3.
                widestGap = std::max(widestGap, Length(WithY(ball - line.GetPointAtDistance(along), 0)));
            }
            EXPECT_LT(widestGap, 0.4f) << road << " at " << degrees;
        }
    }
}

TEST_F(Throwing, ATapDoesNotThrowAndNeitherTwoFingersNorAStoppedClockTurnTheAim) {
    StartLevel(kLongRoad, kOneBall);
    Tap(kOnRoad);
    EXPECT_EQ(game->EventCount("OnLevelStarted"), 1);
    EXPECT_EQ(game->EventCount("OnBallThrowed"), 0);

    Touch(TouchPhase::Down, kOnRoad);
    Touch(TouchPhase::Down, kOnRoad, 1);
    Touch(TouchPhase::Move, kOnRoad + Vec2{100, 0});
    Touch(TouchPhase::Up, kOnRoad, 1);
    Time::SetScale(0);
    Touch(TouchPhase::Move, kOnRoad + Vec2{200, 0});
    EXPECT_EQ(Controller().AimAngle(), 0);
    Time::SetScale(1);
    // The finger is now 260 to the right, but 100 of that was moved with two fingers down and
    // another 100 with the clock stopped. Only the last 60 turn the aim, to 17.5 degrees.
    Touch(TouchPhase::Move, kOnRoad + Vec2{260, 0});
    RunSeconds(1);
    EXPECT_NEAR(Controller().AimAngle(), 17.5, 0.01);
}

TEST_F(Throwing, APopSettlesOnTheFarthestBallAndAMissLosesTheLevel) {
    StartLevel(kLongRoad, kOneBall);
    const float firstSpeed = SpeedOfAThrow();
    RunSeconds(2.5);
    EXPECT_FALSE(Bot::CanAim());
    ASSERT_TRUE(game->WaitFor(Bot::CanAim, 3));
    // The aim must be on the leading ball; the 0.1 lets a ball that is practically level with it
    // pass.
    for (const auto& ball : BallContainer::Instance().Balls()) EXPECT_LE(ball->distance, Player().distance + 0.1f);

    // The call inside this check makes the second throw. That throw is the miss for which the next
    // line awaits the loss, so it can't be dropped or moved.
    EXPECT_NEAR(firstSpeed / SpeedOfAThrow(), 1.5, 0.01);
    game->Until("OnGameLost", 8);

    // With failing switched off, the same kind of miss hands the aim back instead of ending the
    // level.
    StartLevel(kLongRoad, "", {{"fail_onoff", "false"}});
    Play("throw 0\nwait 8");
    EXPECT_TRUE(Bot::CanAim());
}

TEST_F(Throwing, EachShotModeThrowsItsOwnBalls) {
    // The modes are stored as functions, so that each is armed on the level started for it in the
    // loop. The number is the count of balls expected after the throw, the thrown ball included.
    const std::pair<std::function<void()>, size_t> modes[] = {{[] { Hub().Shots().ArmSpread(); }, 3},
                                                              {[] { Hub().Shots().ArmMultiple(); }, 3},
                                                              {[] { Hub().SetDoubleShotActive(); }, 2}};
    for (const auto& [activate, count] : modes) {
        StartLevel(kLongRoad, "");
        Tap(kOnRoad);
        activate();
        Play("wait 2\nthrow 0\nwait 0.8");
        ASSERT_EQ(BallContainer::Instance().Balls().size(), count);
        for (const auto& ball : BallContainer::Instance().Balls()) {
            EXPECT_GT(ball->transform.Position().z, 10);
            EXPECT_EQ(ball->gameObject.Layer(), layer::kPlayer);
        }
        // The throw uses the mode up, so the next one is an ordinary throw again.
        EXPECT_FALSE(Hub().IsSpreadShot() || Hub().Shots().IsMultiple());
    }
}

TEST_F(Throwing, HoldingAFingerForcesTheNextAimInEachKindOfSlowMotion) {
    // Each row holds the remote setting, the time scale during the forced aim, whether the aimed
    // ball still rolls, and whether the others do.
    const std::tuple<const char*, float, bool, bool> kinds[] = {
        {"0", 1, false, false}, {"1", 0.1f, true, false}, {"2", 0.1f, true, true}};
    for (const auto& [type, timeScale, aimedBallRolls, othersRoll] : kinds) {
        StartLevel(kLongRoad, kOneBall, {{"slow_mo_type", type}});
        Play("throw 0\nwait 0.4");
        Touch(TouchPhase::Down, kOnRoad);
        RunSeconds(0.95);
        EXPECT_FALSE(Controller().IsThrowable());
        // Together with the check after 0.95 seconds, this places the forced aim about one second
        // after the finger went down.
        ASSERT_TRUE(game->WaitFor([] { return Controller().IsThrowable(); }, 0.1));
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_EQ(Player().GetSpeed() > 0, aimedBallRolls);
        // Needs a second ball on the road, which the pop of the waiting ball at 10 supplies; at(0)
        // throws on an empty list.
        EXPECT_EQ(BallContainer::Instance().GetAllBallsExceptFarthest().at(0)->GetSpeed() > 0, othersRoll);
        EXPECT_EQ(Reported("force_stop").size(), 1u);
        Touch(TouchPhase::Up, kOnRoad);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Throwing, SlowMotionNeverOutlastsItsAim) {
    StartLevel(kLongRoad, kOneBall, {{"slow_mo_type", "1"}});
    // Leaves the finger down, so the caller has to lift it before the next throw.
    const auto throwAndHold = [&] {
        Play("throw 0\nwait 0.4");
        Touch(TouchPhase::Down, kOnRoad);
        RunSeconds(1.1);
    };
    throwAndHold();
    ASSERT_LT(Time::Scale(), 1);
    LevelLoader& loader = LevelLoader::Instance();
    // The puzzle list gets one entry, a copy of the first level, so 0 is the index passed below.
    loader.PuzzleLevels = {loader.patternDatas.at(0)};
    ChallengeLevelController& special = *ChallengeLevelController::Instance();
    special.PuzzleLevelsData = {.PuzzleLevelsActive = true, .PuzzleLevelsBallCount = 5};
    special.SetGameForPuzzleLevel(0);
    RunSeconds(1);
    // This finger went down in the level before. Lifting it in the puzzle must not leave the clock
    // slowed.
    Touch(TouchPhase::Up, kOnRoad);
    EXPECT_EQ(Time::Scale(), 1);

    throwAndHold();  // A puzzle has no early aim.
    EXPECT_EQ(Time::Scale(), 1);
}

/// Where the road runs on from the aimed ball, seen from above.
Vec3 RoadAhead(float metres) {
    const VertexPath& road = Hub().Road().path();
    const Vec3 ball = Player().transform.Position();
    // Steps along the road from the point nearest the ball, then looks there from the ball itself.
    // With the ball 3 beside a straight road and 20 metres asked for, the direction is (3, 20)
    // scaled to length 1, about 0.15 across and 0.99 along. Flattening comes before normalizing,
    // so a slope doesn't shorten the result.
    return Normalized(WithY(road.GetPointAtDistance(road.GetClosestDistanceAlongPath(ball) + metres) - ball, 0));
}

TEST_F(Throwing, TheAimRestsTowardsTheRoadAheadAndNoDragTurnsItBackDownTheRoad) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("start", "right", "straight", "finish")", "", false},  // It stops by the outer rail of the bend.
        {kLongRoad, R"({"type": "block-long", "at": 16})", true},  // It bounces back off the brick.
    };
    for (const auto& [road, items, rollsBack] : cases) {
        // Failing is off because neither road has a ball to pop, and a miss would otherwise lose
        // the level before the aim returns.
        StartLevel(road, items, {{"fail_onoff", "false"}});
        Play("throw 0");
        float farthest = 0;
        ASSERT_TRUE(game->WaitFor(
            [&] {
                // The wait condition doubles as a probe: each poll updates the farthest point
                // reached, which the resting place is then compared with. At a farthest of 16, a
                // rest at 12 counts as rolled back and one at 14 does not.
                farthest = std::max(farthest, Player().distance);
                return Bot::CanAim();
            },
            15))
            << road;
        EXPECT_EQ(Player().distance < farthest - 3, rollsBack) << road;
        RunSeconds(1.5);  // The camera settles behind the ball.
        const Vec3 ahead = Player().transform.Position() + RoadAhead(20) * 20.f;
        EXPECT_NEAR(Hub().CameraMovement().MainCamera().WorldToViewportPoint(ahead).x, 0.5, 0.1) << road;
        // 0.95 is the cosine of about 18 degrees.
        EXPECT_GT(glm::dot(WithY(Controller().root->Forward(), 0), RoadAhead(20)), 0.95f) << road;

        // A finger that sweeps past a half turn to the right, then to the left, and lets go.
        Vec2 finger = kOnRoad;
        Touch(TouchPhase::Down, finger);
        for (const float sweep : {700.f, -1400.f}) {
            // Small steps, as a real finger makes: 35 moves of 20 to the right, then 35 of 40 to
            // the left, ending 700 left of the start.
            for (int i = 0; i < 35; ++i) Touch(TouchPhase::Move, finger += Vec2{sweep / 35, 0});
            RunSeconds(0.5);
            // 0.3 is the cosine of about 73 degrees, so even a sweep past half a turn leaves the
            // aim pointing up the road.
            EXPECT_GT(glm::dot(WithY(Controller().root->Forward(), 0), RoadAhead(20)), 0.3f) << road << sweep;
        }
        Touch(TouchPhase::Up, finger);
        RunFrames(3);
        EXPECT_GT(glm::dot(Player().Body().Velocity(), RoadAhead(20)), 0) << road;
    }
}

TEST_F(Throwing, ThePowerPunchJumpLeavesTheAimOnAndTheBallWhereItWas) {
    StartLevel(kLongRoad, kOneBall, {{"booster_powerPunch", "true"}});
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor(Bot::CanAim, 8));
    RunSeconds(0.1);
    const Vec3 place = Player().transform.Position();
    // The first throw may already have raised this event, so the count is compared with its value
    // before the jump.
    const int stops = game->EventCount("OnAimStopped");
    Bus().Fire<GameEvents::OnSetNextThrowPowerPunch>();
    RunSeconds(0.4);
    EXPECT_GT(Player().transform.Position().y, place.y + 2);
    // Fired while the ball is in the air. The second request must not take the raised height as
    // the place to land on.
    Bus().Fire<GameEvents::OnSetNextThrowPowerPunch>();
    RunSeconds(1);
    EXPECT_EQ(game->EventCount("OnAimStopped"), stops);
    EXPECT_LT(Distance(Player().transform.Position(), place), 0.01f);
    EXPECT_FALSE(Player().IsFree());
    EXPECT_TRUE(Controller().IsThrowable());
}

TEST_F(Throwing, APowerPunchArmedWhileTheDoubleShotPartsHoldsTheThrowUntilItsJumpEnds) {
    StartLevel(kLongRoad, kOneBall, {{"booster_powerPunch", "true"}, {"booster_doubleShot", "true"}});
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor(Bot::CanAim, 8));
    RunSeconds(0.1);
    Bus().Fire<GameEvents::OnDoubleShotActivate>();
    RunSeconds(0.1);
    Bus().Fire<GameEvents::OnSetNextThrowPowerPunch>();
    // The balls have parted; the jump goes on.
    RunSeconds(0.4);
    // The punch was fired 0.4 seconds ago, so its jump still blocks the throw even though the
    // double shot has finished.
    EXPECT_FALSE(Controller().IsThrowable());
    RunSeconds(0.6);
    EXPECT_TRUE(Controller().IsThrowable());
}

TEST_F(Throwing, AFreedBallNeverLeavesThePlayerWithoutAnAim) {
    StartLevel(kLongRoad, kOneBall, {{"slow_mo_type", "1"}});
    Play("throw 0\nwait 0.4");
    Touch(TouchPhase::Down, kOnRoad);
    RunSeconds(1.1);
    Player().ConstraintFree();  // As if it had rolled into a gift box in slow motion.
    RunFrames(2);
    Touch(TouchPhase::Up, kOnRoad);
    EXPECT_FALSE(Controller().IsThrowable());
    EXPECT_TRUE(game->WaitFor(Bot::CanAim, 8));

    // The second way to lose the aimed ball: it is taken, the level fails, and a revive has to
    // give back a ball that can be thrown.
    Player().OnTriggerFree();
    Hub().LevelFail();
    Hub().Revive();
    RunSeconds(1.5);
    EXPECT_TRUE(Controller().IsThrowable());
}

TEST_F(Throwing, ARestingAimedBallThatAnItemTakesGivesTheAimOn) {
    StartLevel(kLongRoad, kOneBall);
    Play("throw 0");
    ASSERT_TRUE(game->WaitFor(Bot::CanAim, 8));
    Touch(TouchPhase::Down, kOnRoad);
    RunSeconds(0.3);
    Player().OnTriggerFree();  // As if a walking monster had reached it.
    RunFrames(2);
    Touch(TouchPhase::Up, kOnRoad);
    EXPECT_FALSE(Controller().IsThrowable());
    EXPECT_TRUE(game->WaitFor(Bot::CanAim, 8));
}

TEST_F(Throwing, APopDuringTheAimInterruptsItOnlyUntilTheBallsRest) {
    StartLevel(kLongRoad, kOneBall);
    Tap(kOnRoad);
    // Only the event is fired and no ball is made, so the balls are at rest already and the aim
    // should soon return.
    Bus().Fire<GameEvents::OnCloneRaised>();
    EXPECT_FALSE(Controller().IsThrowable());
    EXPECT_TRUE(game->WaitFor(Bot::CanAim, 2));
}

TEST_F(Throwing, TheCameraReturnsFromShakesFeverAndOvertakenTargets) {
    StartLevel(kLongRoad, "");
    CameraMovement& rig = Hub().CameraMovement();
    Camera& camera = rig.MainCamera();
    CameraFeedback::Instance().Shake(ShakeTypes::Large);
    Bus().Fire<GameEvents::OnFeverModeActivated>();
    RunFrames(8);
    EXPECT_NE(camera.transform.LocalPosition(), Vec3{});
    EXPECT_GT(camera.fieldOfView, 75);
    // A second shake starts on top of the first. Afterwards the camera must be back at exactly
    // zero, with no offset left from either.
    CameraFeedback::Instance().Shake(ShakeTypes::Soft);
    Bus().Fire<GameEvents::OnFeverModeEnded>();
    RunSeconds(1);
    EXPECT_EQ(camera.transform.LocalPosition(), Vec3{});
    EXPECT_EQ(camera.fieldOfView, 70);

    Transform& landmark = GameObject::Create("Landmark").transform;
    landmark.SetPosition({0, 0, 15});
    rig.SetSecondaryTarget(landmark, true, true, 0);
    RunSeconds(2);
    // The rig rests 8 behind the landmark at 15, hence 7.
    EXPECT_NEAR(rig.transform.Position().z, 7, 0.1);
    Play("throw 0\nwait 3");
    // Once the ball has passed the landmark, the rig follows the ball again, 15 behind it.
    EXPECT_NEAR(rig.transform.Position().z, Player().transform.Position().z - 15, 1.5);

    // Without a target of its own, a glide to a landmark starts there.
    rig.target = nullptr;
    rig.SetSecondaryTarget(landmark, false, false, 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(rig.transform.Position().z, 7, 0.1);
}

TEST_F(Throwing, PopsRiseInPitchAndTheSoundSettingOutlastsTheProgram) {
    StartLevel(kLongRoad, "");
    SFXPlayer& sfx = *SFXPlayer::Instance();
    // The frames between the pops are few enough for the pitch to keep climbing; the pause of 0.2
    // seconds afterwards resets it.
    for (int i = 0; i < 10; ++i, RunFrames(3)) sfx.PlaySpawn();
    EXPECT_NEAR(sfx.spawnSource->pitch, 1.5, 1e-3);
    RunSeconds(0.2);
    EXPECT_EQ(sfx.spawnSource->pitch, 1);

    SFXPlayer::SetActive(false);
    // Starts a new game after the setting was changed, so the volume shows what was carried over
    // from the game before.
    StartGame();
    EXPECT_EQ(Audio::Instance().volume, 0);
}

}  // namespace
}  // namespace vorrkal
