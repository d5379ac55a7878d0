/*
 * Turns the motion settings of an item into tween sequences. Each builder reads the pose once,
 * works out all goals from it in advance, and appends one tween for a route or one for each step.
 * The pose must therefore be final before a sequence is built.
 */
#include "level/data/BehaviourData.h"

namespace vorrkal {
namespace {

Sequence NewLoop(const BehaviourBase& behaviour, Transform& object) {
    // The interval is part of the sequence and so comes back in each loop, while the start delay
    // lies outside the loops.
    const Sequence sequence = tween::NewSequence(object).AppendInterval(behaviour.delay);
    sequence.SetDelay(behaviour.startDelay).SetLoops(behaviour.LoopCount);
    return sequence;
}

}  // namespace

Sequence PositionBehaviour::GetBehaviourSequence(Transform& object) const {
    if (motionVectorPath.empty()) return {};
    const Vec3 start = IsLocal ? object.LocalPosition() : object.Position();
    std::vector<Vec3> wayPoints;
    Vec3 point = start;
    // Offsets add up: (1, 0, 0) and then (0, 0, 2) on an unturned object at the origin give way
    // points (1, 0, 0) and (1, 0, 2).
    for (const Vec3 offset : motionVectorPath) wayPoints.push_back(point += object.TransformDirection(offset));
    if (ConnectEndToStart) wayPoints.push_back(start);

    const auto follow = IsLocal ? tween::LocalPath : tween::Path;
    const PathType type = isCurved ? PathType::CatmullRom : PathType::Linear;
    return NewLoop(*this, object).Append(follow(object, object, std::move(wayPoints), duration, type).SetEase(ease));
}

Sequence RotationBehaviour::GetBehaviourSequence(Transform& object) const {
    if (MotionEulers.empty()) return {};
    Transform& rotated = RotateInnerChild && object.ChildCount() > 0 ? object.Child(0) : object;
    const Sequence sequence = NewLoop(*this, object);
    const auto turnTo = [&](Vec3 goal, RotateMode mode) {
        const Tween turn = IsLocal ? tween::LocalRotate(object, rotated, goal, duration, mode)
                                   : tween::Rotate(object, rotated, goal, duration, mode);
        sequence.Append(turn.SetEase(ease));
    };
    const Vec3 start = IsLocal ? object.LocalEulerAngles() : object.EulerAngles();
    Vec3 goal = start;
    // Two steps of 90 from 0 lead to 90 and 180, but with AbsoluteRotation both lead to 90.
    for (const Vec3 angles : MotionEulers) turnTo(goal = AbsoluteRotation ? angles : goal + angles, rotateMode);
    // After three quarter turns this goes on by the last 90 degrees instead of unwinding 270.
    if (ConnectEndToStart) turnTo(start, RotateMode::Shortest);
    return sequence;
}

Sequence ScaleBehaviour::GetBehaviourSequence(Transform& object) const {
    if (MotionRatios.empty()) return {};
    const Sequence sequence = NewLoop(*this, object);
    const auto scaleTo = [&](Vec3 goal) {
        sequence.Append(tween::Scale(object, object, goal, duration).SetEase(ease));
    };
    Vec3 goal = object.LocalScale();
    for (const Vec3 ratio : MotionRatios) scaleTo(goal *= ratio);
    // No tween has run yet, so the object still has its starting scale here.
    if (ConnectEndToStart) scaleTo(object.LocalScale());
    return sequence;
}

}  // namespace vorrkal
