/*
 * Records which hooks run, and in what order, as objects, scenes, routines, subscriptions and
 * pools come and go. Tracer components add lines such as "a.create" to a list owned by the
 * fixture. A test runs some frames, takes the list, which also empties it, and compares it with
 * the expected order. Many changes wait for the end of a frame, so where the frames run matters as
 * much as the calls.
 */
#include "engine/core/Pools.h"
#include "support/TestApp.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

// Notes each hook under its object's name. OnDisable writes "unload" while the scene is being
// unloaded, so the two reasons for it can be told apart. The trace is held by reference and has to
// outlive the component.
struct Tracer : Component, IPoolable {
    explicit Tracer(Trace& trace) : trace(trace) {}
    void Note(std::string hook) { trace.push_back(gameObject.name + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note(Scene::Current().IsUnloading() ? "unload" : "disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSpawn() override { Note("spawn"); }
    void OnDespawn() override { Note("despawn"); }
    Trace& trace;
};

struct Core : support::AppTest {
    // Ends the app while the trace still exists. Otherwise the trace, a member of this struct,
    // would go first, and hooks run by the dying app would write into it.
    ~Core() override { app.reset(); }
    Trace Take() { return std::exchange(trace, {}); }
    Trace trace;
};

TEST_F(Core, ASceneIsCreatedWholeBeforeItStartsAndUnloadsAtTheFramesEnd) {
    Scene::Current().Add("Game", [this](GameObject& root) {
        for (const char* name : {"a", "b"}) root.AddChild(name).Add<Tracer>(trace);
    });
    app->Start();
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"));

    const Ref<Tracer> a = Scene::Current().Find<Tracer>(), b = Scene::Current().FindAll<Tracer>().back();
    a->gameObject.KeepAcrossScenes();
    Scene::Current().Load("Game");
    // Load only asks for the change: b lives on until the frame ends.
    EXPECT_TRUE(b);
    RunFrames(1);
    // The kept a gets no line here, since it is neither disabled nor destroyed. The new objects
    // are created in this frame but have not started yet.
    EXPECT_THAT(Take(), ElementsAre("b.unload", "b.destroy", "a.create", "a.enable", "b.create", "b.enable"));
    EXPECT_TRUE(a);
    EXPECT_THROW(b->Note("gone"), DeadReference);
}

TEST_F(Core, TheFrameRunsInOrderAndSurvivesAFailingHook) {
    struct Stepper : Tracer {
        using Tracer::Tracer;
        void OnPhysicsStep() override { Note("step"); }
        void OnUpdate() override {
            Note("update");
            throw std::runtime_error("broken");
        }
        void OnLateUpdate() override { Note("late"); }
    };
    errorsAreExpected = true;
    auto& stepper = GameObject::Create("s").Add<Stepper>(trace);
    // Gets the creating and starting over with, so that the trace taken below holds one plain
    // frame.
    RunFrames(1);
    Take();
    tween::DelayedCall(stepper, 0, [&] { stepper.Note("tween"); });
    stepper.StartRoutine([&]() -> Routine {
        co_await NextFrame();
        stepper.Note("routine");
        co_await EndOfFrame();
        stepper.Note("end");
    });
    // Asked for before the frame, yet the object still goes through all of it, and is disabled and
    // destroyed last.
    stepper.gameObject.Destroy();
    RunFrames(1);
    EXPECT_THAT(Take(),
                ElementsAre("s.step", "s.update", "s.routine", "s.tween", "s.late", "s.end", "s.disable", "s.destroy"));
    // OnUpdate threw in both frames, and each time the later hooks ran all the same.
    EXPECT_EQ(app->CaughtErrorCount(), 2);
}

TEST_F(Core, AnObjectCanSwitchItselfOffWhileItIsEnabled) {
    struct Shy : Tracer {
        using Tracer::Tracer;
        void OnEnable() override { gameObject.SetActive(false); }
    };
    GameObject& object = Template("t", [this](GameObject& root) {
                             root.Add<Shy>(trace);
                             root.AddChild("child").Add<Tracer>(trace);
                         }).Instantiate();
    RunFrames(2);
    EXPECT_FALSE(object.IsActive());
    // The child leaves no line: its parent was off again before the child's turn came, so it was
    // never created or enabled.
    EXPECT_THAT(Take(), ElementsAre("t.create", "t.disable"));
}

TEST_F(Core, DeactivationStopsRoutinesButNotSubscriptions) {
    auto& host = GameObject::Create("host").Add<Tracer>(trace);
    int steps = 0, notices = 0;
    host.StartRoutine([&]() -> Routine {
        for (;; co_await Seconds(0.5f)) ++steps;
    });
    EveryFrame().Subscribe(host, [&] { ++notices; });
    Time::SetScale(0.5f);
    RunSeconds(1);
    host.gameObject.SetActive(false);
    RunSeconds(1);
    host.gameObject.Destroy();
    RunSeconds(1);
    // Half speed turns the first second into 0.5 s, so the routine counts once at the start and
    // once more after its wait; then the object is switched off.
    EXPECT_EQ(steps, 2);
    // Two seconds of 60 frames, and one more frame because the destruction waits for that frame's
    // end.
    EXPECT_EQ(notices, 121);
}

TEST_F(Core, RoutinesAndSubscriptionsCanEndThemselves) {
    RoutineHandle routine;
    routine = StartRoutine(Owner::None(), [&]() -> Routine {
        co_await NextPhysicsStep();
        // Stopping does not cut the running code short: it goes on to the next co_await and is not
        // resumed from there.
        routine.Stop();
        trace.push_back("stopped");
        co_await NextFrame();
        trace.push_back("ran on");
    });
    Subject<int> subject;
    Subscription first;
    first = subject.Subscribe(Owner::None(), [&](int value) {
        first.End();
        subject.Subscribe(Owner::None(), [&] { trace.push_back("late"); });
        trace.push_back(std::to_string(value));
    });
    subject.Emit(1);
    subject.Emit(2);
    RunFrames(5);
    // The first subscriber finishes its call after ending itself and never hears the 2. The one
    // added during the first Emit hears the 2 but not the 1.
    EXPECT_THAT(Take(), ElementsAre("1", "late", "stopped"));
}

TEST_F(Core, PoolsReuseWhatWasReleasedAndEndItsLeases) {
    const Template ball("ball", [this](GameObject& root) { root.Add<Tracer>(trace); });
    Pools& pools = Pools::Instance();
    GameObject& carrier = GameObject::Create("carrier");
    GameObject& first = pools.Spawn(ball, &carrier.transform);
    const Lease lease(first);
    first.transform.SetLocalScale(3);
    // The delayed release is overtaken by the immediate one, and the repeated one after it must do
    // nothing, so the trace has a single despawn.
    pools.Release(first, 1);
    pools.Release(first);
    pools.Release(first);
    // The ball was spawned under the carrier, so it must have left it on release, or it would be
    // destroyed along with it.
    pools.Release(carrier);  // No pool spawned it, so it is destroyed.
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("ball.create", "ball.enable", "ball.spawn", "ball.despawn", "ball.disable"));

    EXPECT_EQ(&pools.Spawn(ball), &first);
    EXPECT_NE(&pools.Spawn(ball), &first);
    RunSeconds(2);
    EXPECT_FALSE(lease);
    // The release asked for a second ahead belonged to the old lease and must not take the ball
    // from its new user.
    EXPECT_TRUE(pools.IsSpawned(first));
    EXPECT_EQ(first.transform.LocalScale(), Vec3{1});
}

TEST_F(Core, ReparentingKeepsTheWorldPoseUnderAnyScale) {
    // An even, an uneven and a mirrored scale, as each affects the child's local pose differently.
    for (const Vec3 scale : {Vec3{2}, Vec3{1, 2, 4}, Vec3{-1, 2, 1}}) {
        Transform& parent = GameObject::Create("parent").transform;
        Transform& child = GameObject::Create("child").transform;
        parent.SetPose({1, 2, 3}, Euler(10, 70, 0));
        parent.SetLocalScale(scale);
        child.SetPose({-4, 0, 9}, Euler(0, 200, 30));
        child.SetParent(parent);
        EXPECT_LT(Distance(child.Position(), {-4, 0, 9}), 1e-4f);
        EXPECT_LT(Angle(child.Rotation(), Euler(0, 200, 30)), 0.1f);
        // The child already hangs below the parent, so this would close a loop.
        EXPECT_THROW(parent.SetParent(child), std::exception);
    }
}

}  // namespace
