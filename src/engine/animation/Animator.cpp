/*
 * Builds keyed clips and plays them as states, blending two while one fades into the next. The
 * clip builders register each target once with the animator, as an address, a rest value and a
 * setter, and store keys under its number. On each animation tick, Advance follows at most one
 * transition, moves the playback times, writes a pose through the setters, then sends the events
 * passed. A pose covers every bound property whose owner lives, so states must agree on the shared
 * rest values.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

// Numbers share the tracks of vectors; Value and Visible read back only x.
AnimationClip::Keys Widened(const AnimationClip::FloatKeys& keys) {
    AnimationClip::Keys wide;
    for (const auto& key : keys) wide.push_back({key.time, Vec3{key.value}, key.ease});
    return wide;
}

// A rest angle of 350 becomes -10, so a fade towards a key at 10 turns 20 degrees instead of 340.
Vec3 SignedAngles(Vec3 a) { return {DeltaAngle(0, a.x), DeltaAngle(0, a.y), DeltaAngle(0, a.z)}; }

}  // namespace

AnimationClip& AnimationClip::AddTrack(size_t property, Keys keys) {
    // Sample relies on a stored track having at least one key. Without one, the property shows its
    // rest value.
    if (!keys.empty()) tracks[property] = std::move(keys);
    return *this;
}

AnimationClip& AnimationClip::Position(Transform& t, Keys keys) {
    const auto set = [&t](Vec3 value) { t.SetLocalPosition(value); };
    return AddTrack(animator.Bind({&t.LocalPosition(), t, t.LocalPosition(), set}), std::move(keys));
}

AnimationClip& AnimationClip::Rotation(Transform& t, Keys keys) {
    const auto set = [&t](Vec3 value) { t.SetLocalEulerAngles(value); };
    return AddTrack(animator.Bind({&t.LocalRotation(), t, SignedAngles(t.LocalEulerAngles()), set}), std::move(keys));
}

AnimationClip& AnimationClip::Scale(Transform& t, Keys keys) {
    const auto set = [&t](Vec3 value) { t.SetLocalScale(value); };
    return AddTrack(animator.Bind({&t.LocalScale(), t, t.LocalScale(), set}), std::move(keys));
}

AnimationClip& AnimationClip::UniformScale(Transform& target, const FloatKeys& keys) {
    return Scale(target, Widened(keys));
}

AnimationClip& AnimationClip::Visible(GameObject& target, float from, float until) {
    // During a fade the value is fractional, so the object switches halfway.
    const auto set = [&target](Vec3 value) { target.SetActive(value.x > 0.5f); };
    return AddTrack(animator.Bind({&target, target, Vec3{float(target.IsActiveSelf())}, set}),
                    Widened({{from, 0}, {from, 1}, {until, 1}, {until, 0}}));
}

AnimationClip& AnimationClip::Value(Component& target, float& field, const FloatKeys& keys) {
    return AddTrack(animator.Bind({&field, target, Vec3{field}, [&field](Vec3 value) { field = value.x; }}),
                    Widened(keys));
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    events.emplace_back(time, std::move(eventName));
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    // A clip of no length cannot wrap, so it stays unlooped.
    loops = length > 0;
    return *this;
}

Vec3 AnimationClip::Sample(size_t property, float time) const {
    const auto track = tracks.find(property);
    if (track == tracks.end()) return animator.properties[property].rest;
    const Keys& keys = track->second;
    if (loops) time = Repeat(time, length);
    // Finds the first key after `time`; outside the keys, the nearest end value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec3>::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * Evaluate(next->ease, InverseLerp(last.time, next->time, time));
}

AnimationClip& Animator::AddState(std::string name, float seconds) {
    // A deque keeps earlier clips in place, so playbacks can point to them while states are added.
    states.push_back(AnimationClip(*this, std::move(name), seconds));
    return states.back();
}

size_t Animator::Bind(Property property) {
    // The first binding of an address wins, and its rest value stays for all states.
    const size_t number =
        size_t(std::ranges::find(properties, property.address, &Property::address) - properties.begin());
    if (number == properties.size()) properties.push_back(std::move(property));
    return number;
}

const AnimationClip& Animator::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimationClip::name);
    if (found == states.end())
        throw std::invalid_argument(fmt::format("{} has no animation \"{}\"", gameObject.name, state));
    return *found;
}

void Animator::Play(std::string_view state, float fromSeconds) {
    current = {&Find(state), fromSeconds};
    previous = {};
    isAtRest = false;
}

void Animator::CrossFade(std::string_view state, float fadeSeconds) {
    // Play clears `previous`, so the leaving clip is copied first. A fade already under way loses
    // its older clip.
    const Playback leaving = current;
    Play(state);
    previous = leaving;
    fadeLength = fadeSeconds;
}

void Animator::OnEnable() {
    ticks = App().On(Phase::Animation).Subscribe(this, [this] { Advance(); });
}

void Animator::OnDisable() {
    ticks.End();
    if (gameObject.IsActive()) return;  // Only the component was switched off: it goes on from here.
    current = previous = {};
    triggers.clear();
}

void Animator::Advance() {
    if (states.empty()) return;
    if (!current.clip) Play(states.front().name);
    // Comes before the rest check, so that a finished clip can still be left.
    FollowTransitions();
    if (isAtRest) return;

    const float step = speed * (usesRealTime ? Time::RealDelta() : Time::Delta());
    const Playback before = current;
    current.time += step;
    previous.time += step;
    // Also drops it when the fade length is 0, which keeps ShowPose from dividing by zero.
    if (current.time >= fadeLength) previous.clip = nullptr;
    // Set before the pose is shown, because a setter may call Play, which clears it.
    isAtRest = !previous.clip && !current.clip->loops && current.time > current.clip->length;
    ShowPose();
    SendEvents(*before.clip, before.time, before.time + step);
}

bool Animator::IsOpen(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != current.clip->name) return false;
    if (!transition.parameter.empty()) {
        const auto found = parameters.find(transition.parameter);
        // A parameter never set counts as 0.
        if ((found == parameters.end() ? 0 : found->second) != transition.value) return false;
    }
    // Returns before the same-state check, so a trigger can restart the current state.
    if (!transition.trigger.empty()) return triggers.contains(transition.trigger);
    // Otherwise a parameter that stays equal would restart the state on every tick.
    if (transition.to == current.clip->name) return false;
    return !transition.parameter.empty() || current.time > current.clip->length;
}

void Animator::FollowTransitions() {
    // The earliest added open transition wins; other triggers stay set.
    const auto open = std::ranges::find_if(transitions, [this](const Transition& t) { return IsOpen(t); });
    if (open == transitions.end()) return;
    triggers.erase(open->trigger);
    CrossFade(open->to, open->fadeSeconds);
}

void Animator::SendEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& [time, name] : clip.events) {
        // Finds the event's next pass at or after `from`: with length 2, an event at 0.5 and
        // `from` 2.4, that is 2.5.
        const float next = clip.loops ? from + Repeat(time - from, clip.length) : time;
        // Leaving out `to` keeps an event on the boundary from being sent again next tick.
        if (next >= from && next < to) onEvent.Emit(name);
    }
}

void Animator::ShowPose() {
    const Playback now = current, before = previous;  // Showing an object can run code that plays another state.
    for (size_t i = 0; i < properties.size(); ++i) {
        if (!properties[i].owner.IsAlive()) continue;
        const Vec3 value = now.clip->Sample(i, now.time);
        // With a fade of 0.2 seconds, the new clip weighs a quarter at 0.05.
        properties[i].set(before.clip ? Lerp(before.clip->Sample(i, before.time), value, now.time / fadeLength)
                                      : value);
    }
}

}  // namespace engine
