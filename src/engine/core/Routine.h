#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// What a routine waits for. Made by the functions below.
class Wait {
public:
    enum class Point { Frame, EndOfFrame, PhysicsStep };
    explicit Wait(Point point, std::function<bool()> isOver = {});

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Begin(*waiting.promise().running, waiting);
    }
    void await_resume() const {}

private:
    void Begin(detail::RunningRoutine& running, std::coroutine_handle<> waiting);

    Point point;
    std::function<bool()> isOver;
};

/// Each of these lasts at least until the next frame, however short.
Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Tested once a frame. GCC 12 destroys a lambda that is written inside a `co_await` twice: there, capture only
/// pointers, references and `Ref`s, or name the lambda first.
Wait Until(std::function<bool()> condition);

/// After this frame has been drawn.
Wait EndOfFrame();
/// After the next physics step's contacts.
Wait NextPhysicsStep();

/// Work spread over frames: a coroutine that `co_await`s the waits above, a `Tween`, or another `Routine`.
/// It does nothing until it is started. Take parameters by value: references dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ending) const noexcept { return ending.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend struct detail::RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine(std::move(routine)) {}

    /// It is not resumed again. Called from inside, the routine runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<detail::RunningRoutine> routine;
};

/// Runs the first step inside the call. Components have their own `StartRoutine`, which deactivation stops too.
RoutineHandle StartRoutine(Owner owner, Routine routine);
/// For a lambda coroutine: keeps the lambda, and so its captures, for as long as it runs.
RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body);

namespace detail {

class RoutineRunner {
public:
    RoutineHandle Start(Owner owner, Routine routine);
    void Resume(Wait::Point point);

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace detail
}  // namespace engine
