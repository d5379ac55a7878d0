#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class Motion;
}

enum class LoopType { Restart, Yoyo, Incremental };
/// Level files store these numbers.
enum class RotateMode { Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd };
enum class PathType { Linear, CatmullRom };

/// A handle to a change over game time. Every call is safe, and does nothing, once the tween has ended.
/// A tween begins in the next tween phase, after its delay, and takes its start values then. It ends with its owner,
/// and when the object that it moves is destroyed or goes back to its pool.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Motion> motion) : motion(std::move(motion)) {}

    /// `OutQuad` unless set; `Linear` for a sequence or a punch.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// -1 is for ever. A sequence cannot be incremental, and runs its callbacks only on the way forward.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The goal is an offset from the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second. Not inside a sequence.
    Tween SetSpeedBased() const;
    /// A path tween faces the point that lies this fraction of the path ahead.
    Tween SetLookAhead(float fraction) const;
    Tween SetId(std::string_view id) const;
    /// For `tween::Kill(target)`. A transform tween's target is its transform.
    Tween SetTarget(const Object& target) const;
    /// Ignores the time scale.
    Tween UseRealTime(bool useRealTime = true) const;

    /// Each replaces the callback given before.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Play() const;
    /// Leaves the value where it is, and calls nothing.
    void Kill() const;
    /// Jumps to the end, with its callbacks. An endless tween is only killed.
    void Complete() const;

    /// Not yet ended; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    int CompletedLoops() const;

    /// Waits until it has ended, in whatever way.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<detail::Motion> motion;
};

/// Tweens and callbacks on one time line. A tween that is put in belongs to it from then on.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(Tween tween) const;
    /// Begins together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Moves all that is in it later; the pause recurs in every loop.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

namespace tween {

Sequence NewSequence(Owner owner);
/// Counts real time, never runs inside this call, and runs in the order of the due times.
Tween DelayedCall(Owner owner, float realSeconds, Tween::Callback callback);
/// Speeds every tween up, or slows it down, as well as the game's time scale does those that follow it. A delayed
/// call that counts real time takes the scale of the moment it was made.
void SetTimeScale(float scale);
float TimeScale();

/// For float, Vec2, Vec3 and Color.
template <class T>
Tween To(Owner owner, std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T to, float seconds);
template <class T>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
    return To<T>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}
/// Changes a public field of a component: `tween::Field(this, image, &Image::color, kRed, 0.2f)`.
template <class Target, class Base, class T>
Tween Field(Owner owner, Target& target, T Base::*field, std::type_identity_t<T> to, float seconds) {
    T* value = &(target.*field);
    return To<T>(
               {owner, Lease(target)}, [value] { return *value; }, [value](T now) { *value = now; }, to, seconds)
        .SetTarget(target);
}
/// These two take any component with a `color` field.
template <class Target>
Tween Tint(Owner owner, Target& target, Color to, float seconds) {
    return Field(owner, target, &Target::color, to, seconds);
}
template <class Target>
Tween Fade(Owner owner, Target& target, float alpha, float seconds) {
    float* value = &target.color.a;
    return To<float>(
               {owner, Lease(target)}, [value] { return *value; }, [value](float now) { *value = now; }, alpha, seconds)
        .SetTarget(target);
}

enum Axis { X, Y, Z };

Tween Move(Owner owner, Transform& transform, Vec3 to, float seconds);
Tween LocalMove(Owner owner, Transform& transform, Vec3 to, float seconds);
Tween Scale(Owner owner, Transform& transform, Vec3 to, float seconds);
Tween Scale(Owner owner, Transform& transform, float to, float seconds);
/// These leave the other two axes alone.
Tween Move(Owner owner, Transform& transform, Axis axis, float to, float seconds);
Tween LocalMove(Owner owner, Transform& transform, Axis axis, float to, float seconds);
Tween Scale(Owner owner, Transform& transform, Axis axis, float to, float seconds);

Tween Rotate(Owner owner, Transform& transform, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Owner owner, Transform& transform, Vec3 degrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);
Tween Rotate(Owner owner, Transform& transform, Quat to, float seconds);

/// Swings out by `punch` and dies away at the start value. `vibrato` is swings a second (two in all at least);
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Owner owner, Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Hops to the goal; linear unless an ease is set.
Tween Jump(Owner owner, Transform& transform, Vec3 to, float height, int jumps, float seconds);

/// From where it stands through the way points, at an even pace before the ease.
Tween Path(Owner owner, Transform& transform, std::vector<Vec3> points, float seconds,
           PathType type = PathType::Linear);
Tween LocalPath(Owner owner, Transform& transform, std::vector<Vec3> points, float seconds,
                PathType type = PathType::Linear);

/// These reach whole tweens, not those inside a sequence.
void Kill(const Object& target);
void Kill(std::string_view id);
void KillAll();

}  // namespace tween
}  // namespace engine
