/*
 * Runs coroutines a step at a time. Starting a routine takes its first step at once; later steps
 * come from Resume, called with a point of the frame, when IsDue finds the wait over. A `co_await`
 * on a Wait lands in Wait::Begin, which stores in the shared RunningRoutine where to go on and
 * when. A routine is dropped once its body finishes, it is stopped or its owner dies.
 */
#include "engine/core/Routine.h"

#include "engine/core/Application.h"

namespace engine {

struct detail::RunningRoutine {
    RunningRoutine(Owner owner, Routine body) : owner(owner), body(std::move(body)), resumeAt(this->body.frame) {
        this->body.frame.promise().running = this;
    }

    bool IsRunning() const { return !stopped && owner.IsAlive() && !body.frame.done(); }

    void Step() {
        // Resumes the innermost routine that waits, which need not be the body. One that finishes
        // passes control to its caller within this same call.
        resumeAt.resume();
        if (body.frame.done()) Guard([this] { body.await_resume(); });
    }

    bool IsDue(Wait::Point now) {
        if (point != now || !IsRunning()) return false;
        // A wait begun in this frame is not due before the next, even for Seconds(0).
        if (point == Wait::Point::Frame && waitingSince == Time::FrameCount()) return false;
        bool due = !isOver;
        if (!due && !Guard([&] { due = isOver(); })) stopped = true;
        // The condition may itself have stopped the routine or ended its owner.
        return due && IsRunning();
    }

    Owner owner;
    Routine body;
    std::coroutine_handle<> resumeAt;
    Wait::Point point = Wait::Point::Frame;
    std::function<bool()> isOver;
    int waitingSince = 0;
    bool stopped = false;
};

namespace {

Wait ForSeconds(float seconds, double (*clock)()) {
    const double due = clock() + seconds - kTimeTolerance;
    return Until([due, clock] { return clock() >= due; });
}

Routine Keeping(std::function<Routine()> body) { co_await body(); }

}  // namespace

Wait::Wait(Point point, std::function<bool()> isOver) : point(point), isOver(std::move(isOver)) {}

void Wait::Begin(detail::RunningRoutine& running, std::coroutine_handle<> waiting) {
    running.resumeAt = waiting;
    running.point = point;
    running.isOver = std::move(isOver);
    running.waitingSince = Time::FrameCount();
}

Wait NextFrame() { return Wait(Wait::Point::Frame); }
Wait Seconds(float gameSeconds) { return ForSeconds(gameSeconds, Time::Now); }
Wait RealSeconds(float seconds) { return ForSeconds(seconds, Time::RealNow); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Point::Frame, std::move(condition)); }
Wait EndOfFrame() { return Wait(Wait::Point::EndOfFrame); }
Wait NextPhysicsStep() { return Wait(Wait::Point::PhysicsStep); }

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return App().Service<detail::RoutineRunner>().Start(owner, std::move(routine));
}

RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body) {
    return StartRoutine(owner, Keeping(std::move(body)));
}

RoutineHandle detail::RoutineRunner::Start(Owner owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    running->Step();
    if (running->IsRunning()) routines.push_back(running);
    return RoutineHandle(running);
}

void detail::RoutineRunner::Resume(Wait::Point point) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // A step may start routines and so move the vector's storage, but the shared object stays
        // put. New ones lie beyond `count` and wait for a later pass.
        RunningRoutine& running = *routines[i];
        if (running.IsDue(point)) running.Step();
    }
    // Erasing waits until here, as dropping an entry can destroy the coroutine frame, which must
    // not happen while it runs.
    std::erase_if(routines, [](const auto& running) { return !running->IsRunning(); });
}

}  // namespace engine
