/*
 * Turns calls on tween and sequence handles into changes of the motion behind them. A handle holds
 * just a weak pointer, so With does its work while the motion still exists and otherwise skips it,
 * and the setters return a handle to the same motion for chaining. Sequence calls put a tween on a
 * time line, which drives it from then on. Killing sets a flag; the runner drops the motion at the
 * end of an update.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/tween/detail/Motion.h"

namespace engine {

using detail::Motion;
using detail::Timeline;
using detail::TweenRunner;

template <class Change>
Tween Tween::With(const Change& change) const {
    if (const auto found = motion.lock()) change(*found);
    return *this;
}

// clang-format off
Tween Tween::SetEase(Ease ease) const { return With([&](Motion& m) { m.ease = ease, m.curve = {}; }); }
// A curve that is not empty wins over the ease, which is why setting an ease clears it.
Tween Tween::SetEase(Curve curve) const { return With([&](Motion& m) { m.curve = curve; }); }
Tween Tween::SetDelay(float seconds) const { return With([&](Motion& m) { m.delay = std::max(seconds, 0.f); }); }
Tween Tween::SetRelative() const { return With([](Motion& m) { m.isRelative = true; }); }
Tween Tween::SetSpeedBased() const { return With([](Motion& m) { m.isSpeedBased = true; }); }
Tween Tween::SetLookAhead(float fraction) const { return With([&](Motion& m) { m.lookAhead = fraction; }); }
Tween Tween::SetId(std::string_view id) const { return With([&](Motion& m) { m.id = id; }); }
Tween Tween::SetTarget(const Object& target) const { return With([&](Motion& m) { m.target = target.GetToken(); }); }
Tween Tween::OnStart(Callback callback) const { return With([&](Motion& m) { m.onStart = std::move(callback); }); }
Tween Tween::OnUpdate(Callback callback) const { return With([&](Motion& m) { m.onUpdate = std::move(callback); }); }
Tween Tween::OnStepComplete(Callback call) const { return With([&](Motion& m) { m.onStepComplete = std::move(call); }); }
Tween Tween::OnComplete(Callback callback) const { return With([&](Motion& m) { m.onComplete = std::move(callback); }); }
void Tween::Pause() const { With([](Motion& m) { m.isPaused = true; }); }
void Tween::Play() const { With([](Motion& m) { m.isPaused = false; }); }
void Tween::Kill() const { With([](Motion& m) { m.isKilled = true; }); }
// clang-format on

Tween Tween::SetLoops(int count, LoopType type) const {
    // No loops at all would leave nothing to play, so 0 becomes 1; a negative count stays and
    // means endless.
    return With([&](Motion& m) { m.loops = count == 0 ? 1 : count, m.loopType = type; });
}

Tween Tween::UseRealTime(bool useRealTime) const {
    return With([&](Motion& m) {
        m.usesRealTime = useRealTime;
        // Without a due time the runner drives the call by elapsed game time instead of by the
        // clock.
        if (!useRealTime) m.due.reset();
    });
}

void Tween::Complete() const {
    With([](Motion& m) {
        // A time far beyond the end makes Seek run the remaining loops and their callbacks at
        // once. An endless motion has no last loop to reach.
        if (m.IsAlive() && m.loops > 0) m.Seek(1e12);
        m.isKilled = true;
    });
}

bool Tween::IsActive() const {
    const auto found = motion.lock();
    // A completed motion counts as ended at once, even inside its own OnComplete, before the
    // runner has dropped it.
    return found && found->IsAlive() && !found->isComplete;
}

bool Tween::IsPlaying() const { return IsActive() && !motion.lock()->isPaused; }

int Tween::CompletedLoops() const {
    const auto found = motion.lock();
    return found ? found->completedLoops : 0;
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

namespace {

// The cast is unchecked, so a Sequence must hold a motion made as a Timeline, as NewSequence does.
Timeline& TimelineOf(Motion& motion) { return static_cast<Timeline&>(motion); }

// A motion of no length finishes at the first Seek that reaches its start, so its OnComplete
// serves as the callback. It shares the sequence's owner.
Tween CallbackOf(const Motion& sequence, Tween::Callback callback) {
    return Tween(TweenRunner::Instance().Add(std::make_shared<Motion>(sequence.owner, 0)))
        .OnComplete(std::move(callback));
}

}  // namespace

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (const auto inner = tween.motion.lock()) With([&](Motion& m) { TimelineOf(m).Insert(atSeconds, inner); });
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    // Must come before Join, which starts at this mark. With tweens of 2 s and 1 s appended, the
    // second starts at 2, and one joined next starts at 2 as well.
    With([](Motion& m) { TimelineOf(m).lastAppendedAt = m.duration; });
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    const auto inner = tween.motion.lock();
    if (inner) With([&](Motion& m) { TimelineOf(m).Insert(TimelineOf(m).lastAppendedAt, inner); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](Motion& m) {
        // The mark gets the old duration, so a following Join begins with the pause and a
        // following Append after it.
        TimelineOf(m).lastAppendedAt = std::exchange(m.duration, m.duration + std::max(seconds, 0.f));
    });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    With([&](Motion& m) { TimelineOf(m).Shift(std::max(seconds, 0.f)); });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    With([&](Motion& m) { Append(CallbackOf(m, std::move(callback))); });
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    With([&](Motion& m) { Insert(atSeconds, CallbackOf(m, std::move(callback))); });
    return *this;
}

Sequence tween::NewSequence(Owner owner) {
    return Sequence(TweenRunner::Instance().Add(std::make_shared<Timeline>(owner)));
}

Tween tween::DelayedCall(Owner owner, float realSeconds, Tween::Callback callback) {
    const auto call = TweenRunner::Instance().Add(std::make_shared<Motion>(owner, realSeconds));
    // Three seconds at a scale of 2 are due after 1.5 real seconds.
    call->due = Time::RealNow() + call->duration / TweenRunner::Instance().timeScale;
    return Tween(call).OnComplete(std::move(callback));
}

// DelayedCall divides by the scale, so zero or less falls back to 1.
void tween::SetTimeScale(float scale) { TweenRunner::Instance().timeScale = scale > 0 ? scale : 1; }
float tween::TimeScale() { return TweenRunner::Instance().timeScale; }

void tween::Kill(const Object& target) {
    TweenRunner::Instance().KillIf([token = target.GetToken()](const Motion& m) { return m.target == token; });
}

void tween::Kill(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty argument must match nothing or it would
    // kill them all.
    TweenRunner::Instance().KillIf([id](const Motion& m) { return !id.empty() && m.id == id; });
}

void tween::KillAll() {
    TweenRunner::Instance().KillIf([](const Motion&) { return true; });
}

}  // namespace engine
