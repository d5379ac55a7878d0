#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "engine/tween/Ease.h"

namespace engine {

class Animator;

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;  ///< Of the way from the key before.
};

/// Keyed properties of an animator's objects. Keys come in order of time; poses are local.
class AnimationClip {
public:
    using Keys = std::vector<Keyframe<Vec3>>;
    using FloatKeys = std::vector<Keyframe<float>>;

    AnimationClip& Position(Transform& target, Keys keys);
    /// Euler angles, which may run beyond 360.
    AnimationClip& Rotation(Transform& target, Keys keys);
    AnimationClip& Scale(Transform& target, Keys keys);
    AnimationClip& UniformScale(Transform& target, const FloatKeys& keys);
    /// Shown from `from` seconds until `until`, and hidden at other times.
    AnimationClip& Visible(GameObject& target, float from, float until = INFINITY);
    /// A number in a component, such as a colour's alpha.
    AnimationClip& Value(Component& target, float& field, const FloatKeys& keys);
    AnimationClip& Event(float time, std::string eventName);
    AnimationClip& Loop();

private:
    friend class Animator;
    AnimationClip(Animator& animator, std::string name, float length)
        : animator(animator), name(std::move(name)), length(length) {}
    AnimationClip& AddTrack(size_t property, Keys keys);
    Vec3 Sample(size_t property, float time) const;

    Animator& animator;
    std::string name;
    float length;
    bool loops = false;
    std::map<size_t, Keys> tracks;  ///< By the animator's property number.
    std::vector<std::pair<float, std::string>> events;
};

/// Leaves a state when all the conditions it names hold. One that names none waits for the clip's end.
struct Transition {
    std::string from;  ///< Empty: any state.
    std::string to;
    std::string trigger;
    std::string parameter;  ///< A bool or an int that must equal `value`.
    int value = 1;
    float fadeSeconds = 0.1f;
};

/// A machine of named states, each with one clip. The first state plays whenever the object is activated.
/// What the playing clip does not key keeps the value it had when it was first keyed. It runs whether drawn or not.
class Animator : public Component {
public:
    float speed = 1;
    bool usesRealTime = false;
    /// The names of the clip events that pass.
    Subject<const std::string&> onEvent;

    AnimationClip& AddState(std::string name, float seconds);
    void AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }

    /// These throw for a state that does not exist.
    void Play(std::string_view state, float fromSeconds = 0);
    void CrossFade(std::string_view state, float fadeSeconds);
    float ClipLength(std::string_view state) const { return Find(state).length; }
    /// Empty while there is none.
    std::string_view CurrentState() const { return current.clip ? std::string_view(current.clip->name) : ""; }
    bool HasState(std::string_view state) const { return std::ranges::count(states, state, &AnimationClip::name) > 0; }
    /// How many times its length the current clip has played.
    float NormalizedTime() const {
        return current.clip && current.clip->length > 0 ? current.time / current.clip->length : 0;
    }
    bool IsFading() const { return previous.clip && current.time < fadeLength; }

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void SetBool(const std::string& name, bool value) { parameters[name] = value; }
    void SetInteger(const std::string& name, int value) { parameters[name] = value; }

private:
    friend class AnimationClip;
    struct Property {
        const void* address;
        Owner owner;
        Vec3 rest;
        std::function<void(Vec3)> set;
    };
    struct Playback {
        const AnimationClip* clip = nullptr;
        float time = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void FollowTransitions();
    bool IsOpen(const Transition& transition) const;
    void SendEvents(const AnimationClip& clip, float from, float to);
    void ShowPose();
    const AnimationClip& Find(std::string_view state) const;
    size_t Bind(Property property);

    std::deque<AnimationClip> states;
    std::vector<Transition> transitions;
    std::vector<Property> properties;
    std::set<std::string> triggers;
    std::map<std::string, int> parameters;
    Playback current, previous;
    float fadeLength = 0;
    bool isAtRest = false;  ///< The last pose of a clip that does not loop has been shown.
    Subscription ticks;
};

}  // namespace engine
