#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Schedules work for later, and is the handle of that work.
///
///     closing = Run::After(this, 2, [this] { Close(); });
///     if (closing.IsRunning()) closing.Abort();
///
/// The work goes on while its owner is inactive and across scene loads, and is dropped when the owner is destroyed.
/// Seconds are game time unless the name says otherwise. An action that fails ends its run.
class Run {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    /// A handle of no work.
    Run() = default;

    static Run After(Owner owner, float seconds, Action action);
    static Run AfterRealtime(Owner owner, float seconds, Action action);
    /// The condition is tested once a frame, from the next frame on.
    static Run After(Owner owner, Condition condition, Action action);
    /// After that many ends of frames, the current one first; with 0, inside the call.
    static Run AfterFrame(Owner owner, Action action, int frameCount);

    // Without an initial delay, these make their first call inside this one.
    static Run EverySecond(Owner owner, float initialDelay, float seconds, Action action);
    static Run EverySecondUntil(Owner owner, Condition condition, float seconds, Action action, float initialDelay = 0,
                                Action onComplete = {});
    static Run EveryFrame(Owner owner, Action action);
    static Run EveryFrameUntil(Owner owner, Condition condition, Action action);

    /// Safe at any time, also from inside the action.
    void Abort() const;
    bool IsRunning() const;
    bool Finished() const;
    bool Aborted() const;

private:
    struct State;
    static Run Start(Owner owner, const std::function<Routine(std::shared_ptr<State>)>& makeRoutine);

    std::shared_ptr<State> state;
};

}  // namespace vorrkal
