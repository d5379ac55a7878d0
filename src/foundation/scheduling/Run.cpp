/*
 * Builds each scheduled run as a coroutine and a State that the coroutine shares with its handles.
 * The factories choose one of State's coroutines, and Start launches it under two owners, the
 * common helper and the caller's own. A coroutine that reaches its end sets isDone, Abort sets
 * isAborted, and the queries combine these flags with the owner's life.
 */
#include "foundation/scheduling/Run.h"

#include "foundation/Singleton.h"

namespace vorrkal {

/// Hosts every run, so that none outlives the application's objects.
class RunCoroutineHelper : public LazySingleton<RunCoroutineHelper> {};

// Copies of a Run point to the same State, so aborting through one shows in the others.
struct Run::State {
    using Shared = std::shared_ptr<State>;

    Owner owner;
    RoutineHandle routine;
    bool isDone = false;
    bool isAborted = false;

    static Routine Once(Shared state, Wait wait, Action action) {
        co_await wait;
        action();
        state->isDone = true;
    }

    static Routine AfterFrames(Shared state, int frameCount, Action action) {
        // A frameCount of 0 or less skips the loop, and the action runs with no suspension before
        // it.
        for (int i = 0; i < frameCount; ++i) co_await EndOfFrame();
        action();
        state->isDone = true;
    }

    static Routine Repeat(Shared state, float initialDelay, float seconds, Condition isOver, Action action,
                          Action onComplete) {
        if (initialDelay > 0) co_await Seconds(initialDelay);
        while (!isOver() && !state->isAborted) {
            action();
            // Asking again here ends the run without a last wait. With no initial delay, 5 seconds
            // between calls and a condition that the third action fulfils, the actions come at 0,
            // 5 and 10, and onComplete follows at 10 rather than 15.
            if (!isOver()) co_await Seconds(seconds);
        }
        // An action can abort its own run and fulfil isOver at once. The loop then ends without
        // suspending, so the flag must be tested here to hold back onComplete.
        if (onComplete && !state->isAborted) onComplete();
        state->isDone = true;
    }

    static Routine RepeatEachFrame(Shared state, Condition isOver, Action action) {
        while (!isOver()) {
            action();
            co_await NextFrame();
        }
        state->isDone = true;
    }
};

namespace {

bool Never() { return false; }

}  // namespace

Run Run::Start(Owner owner, const std::function<Routine(State::Shared)>& makeRoutine) {
    Run run;
    // The state comes before the coroutine, which takes it as an argument and may already act on
    // it inside StartRoutine.
    run.state = std::make_shared<State>(State{owner});
    run.state->routine = StartRoutine({RunCoroutineHelper::Instance(), owner}, makeRoutine(run.state));
    return run;
}

Run Run::After(Owner owner, float seconds, Action action) {
    // Capturing by reference works because Start calls this lambda before it returns; the
    // coroutine takes its parameters by value and so keeps its own copies.
    return Start(owner, [&](auto state) { return State::Once(state, Seconds(seconds), action); });
}

Run Run::AfterRealtime(Owner owner, float seconds, Action action) {
    return Start(owner, [&](auto state) { return State::Once(state, RealSeconds(seconds), action); });
}

Run Run::After(Owner owner, Condition condition, Action action) {
    return Start(owner, [&](auto state) { return State::Once(state, Until(condition), action); });
}

Run Run::AfterFrame(Owner owner, Action action, int frameCount) {
    return Start(owner, [&](auto state) { return State::AfterFrames(state, frameCount, action); });
}

Run Run::EverySecond(Owner owner, float initialDelay, float seconds, Action action) {
    return EverySecondUntil(owner, Never, seconds, std::move(action), initialDelay);
}

Run Run::EverySecondUntil(Owner owner, Condition condition, float seconds, Action action, float initialDelay,
                          Action onComplete) {
    return Start(
        owner, [&](auto state) { return State::Repeat(state, initialDelay, seconds, condition, action, onComplete); });
}

Run Run::EveryFrame(Owner owner, Action action) { return EveryFrameUntil(owner, Never, std::move(action)); }

Run Run::EveryFrameUntil(Owner owner, Condition condition, Action action) {
    return Start(owner, [&](auto state) { return State::RepeatEachFrame(state, condition, action); });
}

void Run::Abort() const {
    if (!state) return;
    // This also marks a run that is already done, after which Finished() turns false and Aborted()
    // true.
    state->isAborted = true;
    state->routine.Stop();
}

// A run whose owner dies midway has neither flag set, so it counts as not running, not finished
// and not aborted.
bool Run::IsRunning() const { return state && !state->isDone && !state->isAborted && state->owner.IsAlive(); }
bool Run::Finished() const { return state && state->isDone && !state->isAborted; }
bool Run::Aborted() const { return state && state->isAborted; }

}  // namespace vorrkal
