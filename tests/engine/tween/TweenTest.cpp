/*
 * Runs tweens, sequences and delayed calls through simulated frames and compares positions and
 * callback order with values worked out by hand; the last tests measure paths without an app. Each
 * tween is given an owner and acts on a target, and advances while RunSeconds() or RunFrames()
 * runs. Callbacks made by Note() add their name to one list, so their order and number can be
 * checked together.
 */
#include "engine/core/Pools.h"
#include "engine/path/VertexPath.h"
#include "support/TestApp.h"

using namespace engine;
using testing::ElementsAre;

// The expected point is variadic because its commas would otherwise split the macro's arguments. A
// single number stands for all three coordinates, so EXPECT_AT(x, 2) means (2, 2, 2).
#define EXPECT_AT(actual, ...) EXPECT_LT(Distance(actual, Vec3(__VA_ARGS__)), 0.02f)

namespace {

struct Tweens : support::AppTest {
    GameObject& object = GameObject::Create("Object");
    // Members are initialised in the order of their declaration, so object has to stay above t.
    Transform& t = object.transform;
    std::vector<std::string> calls;
    Tween::Callback Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST(Eases, AreContinuousFromZeroToOne) {
    for (int number = 0; number <= 35; ++number) {
        for (int i = 0; i < 1000; ++i) {
            // An ease made of several pieces would show a larger step where two pieces do not
            // meet.
            const float step = Evaluate(Ease(number), float(i + 1) / 1000) - Evaluate(Ease(number), float(i) / 1000);
            ASSERT_LT(std::abs(step), 0.05f) << "ease " << number << " at " << i;
        }
    }
    // Pins numbers to curves: 8 gives 0.5 cubed, 0 gives 1 - 0.5 squared, and 27 overshoots its
    // goal before the end.
    EXPECT_FLOAT_EQ(Evaluate(Ease(8), 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease(0), 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease(27), 0.7f), 1);
}

// The second argument is a speed here, so 4 units at 2 a second take 2 seconds. The object is
// moved to 10 during the delay of 1 second; after 2 seconds in all the tween is halfway from
// there, at 12, and it ends at 14. A start taken at creation would lead to 4.
TEST_F(Tweens, TakeTheirStartValueAfterTheDelay) {
    tween::Move(object, t, {4, 0, 0}, 2)
        .SetRelative()
        .SetSpeedBased()
        .SetDelay(1)
        .SetEase(Ease::Linear)
        .OnComplete(Note("done"));
    RunSeconds(0.5);
    t.SetPosition({10, 0, 0});
    RunSeconds(1.5);
    EXPECT_AT(t.Position(), 12, 0, 0);
    RunSeconds(2);
    EXPECT_EQ(t.Position(), Vec3(14, 0, 0));
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(Tweens, LoopInThreeWays) {
    // After 1.25 rounds of one second, Restart is at 0.25 again, Yoyo is on its way back at 1 -
    // 0.25, and Incremental has added a whole round to 0.25.
    for (const auto [type, expected] :
         {std::pair{LoopType::Restart, 0.25f}, {LoopType::Yoyo, 0.75f}, {LoopType::Incremental, 1.25f}}) {
        float value = 0;
        const Tween tween =
            tween::Value(object, 0.f, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(-1, type);
        RunSeconds(1.25);
        EXPECT_NEAR(value, expected, 1e-3);
        // The tween loops for ever and writes to a local variable, so it has to end before that
        // variable does.
        tween.Kill();
    }
}

TEST_F(Tweens, RotateByMode) {
    // All start at a yaw of 90. The shortest way to 350 is 100 degrees back, so halfway is 40;
    // Beyond360 turns the full 360 to 450 and passes 270. A world axis multiplies from the left,
    // and a local one from the right, which gives the pitch and yaw of Euler(30, 90, 0).
    const std::tuple<RotateMode, Vec3, Quat> halfway[] = {
        {RotateMode::Shortest, {0, 350, 0}, Euler(0, 40, 0)},
        {RotateMode::Beyond360, {0, 450, 0}, Euler(0, 270, 0)},
        {RotateMode::WorldAxisAdd, {60, 0, 0}, Euler(30, 0, 0) * Euler(0, 90, 0)},
        {RotateMode::LocalAxisAdd, {60, 0, 0}, Euler(30, 90, 0)}};
    for (const auto& [mode, goal, expected] : halfway) {
        t.SetEulerAngles({0, 90, 0});
        tween::Rotate(object, t, goal, 1, mode).SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_LT(Angle(t.Rotation(), expected), 0.2f) << int(mode);
        tween::Kill(t);
    }
}

TEST_F(Tweens, NestedSequencesChainStartValuesAndRepeatTheirCallbacks) {
    const auto step = [&](Vec3 by) { return tween::Move(object, t, by, 1).SetRelative().SetEase(Ease::Linear); };
    const Sequence inner = tween::NewSequence(object).Append(step(kUp)).Join(tween::Scale(object, t, 2, 1));
    // One loop lasts 3 seconds: the prepended second, which also pushes back "begin", then the
    // step right, then the inner sequence. The delay of 1 second counts once, so loops end at 4
    // and 7 seconds.
    tween::NewSequence(object)
        .AppendCallback(Note("begin"))
        .Append(step(kRight))
        .Append(inner)
        .AppendCallback(Note("end"))
        .PrependInterval(1)
        .SetDelay(1)
        .SetLoops(2)
        .OnStepComplete(Note("loop"))
        .OnComplete(Note("done"));
    RunSeconds(3.5);
    // At 3.5 seconds the inner step up is half done. It started from where the step right ended,
    // not from the origin.
    EXPECT_AT(t.Position(), 1, 0.5, 0);
    RunSeconds(1);
    // At 4.5 seconds the second loop is in its empty first second, and position and scale are back
    // at their start.
    EXPECT_AT(t.Position(), 0, 0, 0);
    EXPECT_AT(t.LocalScale(), 1);
    RunSeconds(3);
    EXPECT_AT(t.Position(), 1, 1, 0);
    EXPECT_THAT(calls, ElementsAre("begin", "end", "loop", "begin", "end", "loop", "done"));
}

TEST_F(Tweens, AYoyoSequenceRetracesItsSteps) {
    tween::NewSequence(object)
        .Append(tween::Move(object, t, kRight, 1).SetEase(Ease::Linear))
        .Append(tween::Move(object, t, kUp, 1))
        .SetLoops(2, LoopType::Yoyo);
    RunSeconds(3.5);
    // The way back starts at 2 seconds and passes kRight at 3, so at 3.5 the object is halfway
    // from there to the origin.
    EXPECT_AT(t.Position(), 0.5, 0, 0);
    RunSeconds(1);
    EXPECT_AT(t.Position(), 0);
}

TEST_F(Tweens, PunchesJumpsAndPathsEndWhereTheyShould) {
    tween::PunchScale(object, t, Vec3{1}, 0.3f, 1);
    tween::Jump(object, t, {4, 0, 0}, 3, 1, 0.2f);
    RunSeconds(0.1);
    EXPECT_AT(t.LocalScale(), 2);
    EXPECT_AT(t.Position(), 2, 3, 0);
    RunSeconds(0.2);
    EXPECT_AT(t.LocalScale(), 1);

    tween::Path(object, t, {{4, 0, 1}, {7, 0, 1}}, 1).SetEase(Ease::Linear).SetLookAhead(0.01f);
    RunSeconds(0.5);
    // The path starts where the jump ended, at (4, 0, 0), and is 1 + 3 = 4 long. Half of that is
    // one unit beyond the corner, so speed is even over the length and not over the points.
    EXPECT_AT(t.Position(), 5, 0, 1);
    EXPECT_AT(t.Forward(), kRight);
    tween::KillAll();
    // Complete() goes to the last point at once, without a frame being run.
    tween::Path(object, t, {{0, 5, 0}, {9, 9, 9}}, 1, PathType::CatmullRom).Complete();
    EXPECT_AT(t.Position(), 9);
}

TEST_F(Tweens, DelayedCallsUseRealTimeAndFireInDueOrder) {
    Time::SetScale(0);
    // Both of the first two calls fall due in the thirtieth frame, at 0.5 seconds, since the frame
    // before is at 0.483. They are made in reverse, so the order of firing must come from the due
    // time. "game time" stays silent because the game's clock stands still.
    tween::DelayedCall(object, 0.499f, Note("second"));
    tween::DelayedCall(object, 0.49f, Note("first"));
    tween::DelayedCall(object, 0.1f, Note("killed")).SetId("id");
    tween::DelayedCall(object, 0.1f, Note("game time")).UseRealTime(false);
    tween::DelayedCall(object, 0, Note("at once"));
    tween::Kill("id");
    // Even a delay of zero waits for the next frame and does not call back from inside
    // DelayedCall().
    EXPECT_THAT(calls, testing::IsEmpty());
    RunFrames(29);
    EXPECT_THAT(calls, ElementsAre("at once"));
    RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("at once", "first", "second"));
}

TEST_F(Tweens, TheirOwnTimeScaleSpeedsUpEveryKind) {
    tween::SetTimeScale(2);
    Time::SetScale(0.5f);
    Transform& t = object.transform;
    tween::Move(object, t, {4, 0, 0}, 1).SetEase(Ease::Linear);
    tween::DelayedCall(object, 1, Note("real")).UseRealTime();
    tween::DelayedCall(object, 1, Note("game")).UseRealTime(false);
    // In this half second the move advances 0.5 × 0.5 × 2 = 0.5 of its second and reaches 2. The
    // call in real time skips the game's factor and is due at 0.5 × 2 = 1, while the one in game
    // time needs a whole second.
    RunSeconds(0.5);
    EXPECT_NEAR(t.Position().x, 2, 0.1f) << "half a second of the game's time, twice as fast";
    EXPECT_THAT(calls, ElementsAre("real"));
    RunSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("real", "game"));
    tween::SetTimeScale(1);
}

TEST_F(Tweens, EndWithTheLeaseOfTheirTargetButNotWithDeactivation) {
    GameObject& pooled = Pools::Instance().Spawn(Template("Pooled", [](GameObject&) {}));
    // The owner is object, but the target belongs to the pooled one. Releasing the target has to
    // end the tween without its completion callback.
    const Tween released = tween::Move(object, pooled.transform, kUp, 1).OnComplete(Note("released"));
    tween::Move(object, t, kUp, 1).OnComplete(Note("inactive"));
    const Tween paused = tween::Scale(object, t, 2, 1).OnComplete(Note("paused"));
    Pools::Instance().Release(pooled);
    object.SetActive(false);
    paused.Pause();
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("inactive"));
    EXPECT_FALSE(released.IsActive());
    EXPECT_TRUE(paused.IsActive());
}

TEST_F(Tweens, AnEndlessLoopWithoutLengthRunsOnceAFrame) {
    // A round takes no time, so without a limit of one a frame the loop would never hand control
    // back.
    tween::NewSequence(object).AppendCallback(Note("tick")).SetLoops(-1);
    RunFrames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Paths, MeasureAQuarterCircle) {
    // The curve is close to a quarter circle of radius 20 around (20, 0, 0), so its length is 20 ×
    // π / 2. Its middle lies at x = 20 - 14.14 and z = 14.14, facing 45 degrees.
    const Vec3 controls[] = {{0, 0, 0}, {0, 0, 11.05f}, {8.95f, 0, 20}, {20, 0, 20}};
    const VertexPath path(BezierPoints(controls, 1, 0.5f));
    EXPECT_NEAR(path.Length(), 10 * kPi, 0.03f);
    const float half = path.Length() / 2;
    EXPECT_AT(path.GetPointAtDistance(half), 5.86f, 0, 14.14f);
    EXPECT_LT(Angle(path.GetRotationAtDistance(half), Euler(0, 45, 0)), 0.5f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({5, 3, 15}), half, 0.1f);
    // This distance is half a path beyond the end: by default it stops at the last point, and with
    // Loop it wraps round to the middle.
    EXPECT_AT(path.GetPointAtDistance(3 * half), 20, 0, 20);
    EXPECT_AT(path.GetPointAtDistance(3 * half, EndOfPathInstruction::Loop), path.GetPointAtDistance(half));
}

TEST(Paths, TheTrimmedSearchSeesOnlyVerticesInRange) {
    const Vec3 hairpin[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {30, 0, 20}, {30, 0, 0}};
    VertexPath path(hairpin);
    path.FindClosestPointsInRange({0, 0, 0}, 20);
    // The vertex exactly 20 away is out of range, which leaves the stretch from 0 to 10, and its
    // end is the nearest point. The full path would give 20 + 30 + 5 = 55, the answer expected
    // below, where no vertex is in range and the whole path is searched.
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongTrimmedPath({30, 0, 15}), 10);
    path.FindClosestPointsInRange({500, 0, 0}, 20);
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongTrimmedPath({30, 0, 15}), 55);
}

TEST(Paths, TheTrimmedSearchAgreesWithTheFullOneInBends) {
    const Vec3 bends[] = {{0, 0, 0}, {0, 0, 15}, {10, 3, 25}, {25, 3, 25}, {40, 3, 25}, {45, 0, 40}, {45, 0, 60}};
    VertexPath path(BezierPoints(bends, 0.3f, 0.01f));
    // The range takes in every vertex, so both searches work on the same path and must agree.
    path.FindClosestPointsInRange({}, 1000);
    RandomGenerator random(1);
    for (int i = 0; i < 500; ++i) {
        const Vec3 point = path.GetPointAtDistance(random.Value() * path.Length()) + random.InsideUnitSphere() * 8.f;
        ASSERT_NEAR(path.GetClosestDistanceAlongTrimmedPath(point), path.GetClosestDistanceAlongPath(point), 1e-3f);
    }
}

}  // namespace
