/*
 * Plays motions by time. In each tween phase the runner moves the running top-level motions on
 * with Seek, and a timeline hands its time to its entries, each counted from its own start. Seek
 * compares the loops due with those already counted, so a long frame still shows and reports every
 * loop end it passed. The runner's list shrinks only at the end of Update, so callbacks may add or
 * kill motions while it is walked.
 */
#include "engine/tween/detail/Motion.h"

#include "engine/core/Application.h"

namespace engine::detail {
namespace {

/// A loop shorter than this has no length: it runs once a frame, where counting its repeats would spin.
constexpr double kShortestLoop = 1e-3;
/// Stands in for the length of an endless tween inside a sequence.
constexpr double kEndless = 1e9;

void RunAlone(Motion& motion, double seconds) {
    if (!Guard([&] { motion.Seek(seconds); }) || motion.isComplete) motion.isKilled = true;
}

}  // namespace

double Motion::Length() const { return loops < 0 ? kEndless : delay + duration * loops; }

int Motion::LoopsDoneAt(double seconds) const {
    // Too short to divide by: a finite motion does all its loops at once, an endless one does one
    // more at each call.
    if (duration < kShortestLoop) return loops < 0 ? completedLoops + 1 : loops;
    const int done = FloorToInt((seconds + kTimeTolerance) / duration);
    return loops < 0 ? done : std::min(done, loops);
}

void Motion::Seek(double seconds) {
    if (seconds < elapsed && seconds < delay) return Rewind();
    elapsed = seconds;
    const double played = seconds - delay;
    if (played < -kTimeTolerance) return;
    // OnStart runs before Begin, so it can still change the start value or kill the tween. Rewind
    // leaves hasBegun set, so neither is repeated when a sequence loops.
    if (!std::exchange(hasBegun, true)) {
        Call(onStart);
        if (IsAlive()) Begin();
    }

    // Must follow Begin, which may turn a speed into a new duration.
    const int done = LoopsDoneAt(played);
    if (done < completedLoops) completedLoops = done, isComplete = false;
    if (isComplete) return;
    // With a duration of 1 and 3 loops, 2.5 seconds played shows the ends of loops 0 and 1, then
    // loop 2 at 0.5.
    while (completedLoops < done && IsAlive()) {
        ShowLoop(completedLoops++, 1);
        if (completedLoops == loops) Call(onUpdate);
        Call(onStepComplete);
        if (completedLoops != loops && loopType == LoopType::Restart && IsAlive()) Reset();
    }
    if (!IsAlive()) return;

    isComplete = completedLoops == loops;
    if (isComplete) return Call(onComplete);
    if (duration >= kShortestLoop) ShowLoop(completedLoops, played / duration - completedLoops);
    Call(onUpdate);
}

void Motion::Rewind() {
    // A motion of no length can complete with elapsed equal to delay, so isComplete is asked too.
    const bool hasMoved = hasBegun && (elapsed > delay || isComplete);
    elapsed = completedLoops = 0;
    isComplete = false;
    if (!hasMoved || !IsAlive()) return;
    // Showing 0 would leave a callback at time 0 marked complete, and so silent in the next loop.
    if (dynamic_cast<Timeline*>(this)) return Reset();
    Show(0);
}

void Motion::ShowLoop(int loop, double fraction) {
    // Mirrored before the ease, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (!curve.IsEmpty()) {
        fraction = curve.Evaluate(float(fraction));
    } else if (ease != Ease::Linear) {
        fraction = Evaluate(ease, float(fraction));
    }
    Show(loopType == LoopType::Incremental ? fraction + loop : fraction);
}

void Motion::Call(const Tween::Callback& callback) const {
    // A copy, since a callback may replace itself.
    if (callback && IsAlive()) Guard(Tween::Callback(callback));
}

void Timeline::Insert(double at, std::shared_ptr<Motion> motion) {
    // The runner now leaves the motion to this timeline. Its length is read once, below, so its
    // delay and loops must be set before.
    motion->isNested = true;
    duration = std::max(duration, at + motion->Length());
    // Motions with the same start stay in the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, at, {}, &Entry::at), {at, std::move(motion)});
}

void Timeline::Shift(double seconds) {
    for (Entry& entry : entries) entry.at += seconds;
    duration += seconds;
    lastAppendedAt += seconds;
}

void Timeline::Show(double progress) {
    const double time = std::clamp(progress, 0.0, 1.0) * duration;
    const bool isForward = time >= std::exchange(shownTime, time);
    // Backwards, the earlier of two tweens of one value must have the last word.
    for (size_t i = 0; i < entries.size() && IsAlive(); ++i) {
        // A copy, since a callback inside Seek may insert an entry and move the others in memory.
        const Entry entry = entries[isForward ? i : entries.size() - 1 - i];
        if (entry.motion->IsAlive()) entry.motion->Seek(time - entry.at);
    }
}

void Timeline::Reset() {
    shownTime = 0;
    for (size_t i = entries.size(); i-- > 0;) entries[i].motion->Rewind();
}

TweenRunner& TweenRunner::Instance() { return App().Service<TweenRunner>(); }

TweenRunner::TweenRunner() {
    App().On(Phase::Tweens).Subscribe(this, [this] { Update(); });
}

void TweenRunner::KillIf(const std::function<bool(const Motion&)>& matches) {
    for (const auto& motion : motions) {
        if (!motion->isNested && matches(*motion)) motion->isKilled = true;
    }
}

void TweenRunner::Update() {
    const double gameDelta = Time::Delta() * timeScale, realDelta = Time::RealDelta() * timeScale;
    const double now = Time::RealNow() + kTimeTolerance;
    std::vector<Motion*> dueCalls;
    // The count is fixed first, so motions added by callbacks wait for the next update.
    for (size_t i = 0, count = motions.size(); i < count; ++i) {
        Motion& motion = *motions[i];
        if (motion.isNested || motion.isPaused || !motion.IsAlive()) continue;
        if (!motion.due) {
            RunAlone(motion, motion.elapsed + (motion.usesRealTime ? realDelta : gameDelta));
        } else if (*motion.due <= now) {
            dueCalls.push_back(&motion);
        }
    }
    std::ranges::stable_sort(dueCalls, {}, &Motion::due);
    for (Motion* call : dueCalls) RunAlone(*call, call->Length());
    std::erase_if(motions, [](const auto& motion) { return motion->isNested || !motion->IsAlive(); });
}

}  // namespace engine::detail
