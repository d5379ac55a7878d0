#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class TriggerType {
    OnEnable,  ///< Plays as soon as the item is placed.
    None,      ///< Waits for a behaviour trigger.
};

/// What the three kinds of motion share. Each builds a playing sequence from the object's pose as it is now, or an
/// empty handle when it has no steps.
struct BehaviourBase {
    TriggerType triggerType = TriggerType::OnEnable;
    int LoopCount = 1;     ///< -1 is for ever.
    float duration = 1;    ///< Seconds for a whole route, or for each step of a rotation or scale.
    float delay = 0;       ///< Before every loop.
    float startDelay = 0;  ///< Once, before the first.
    Ease ease = Ease::Linear;
    bool ConnectEndToStart = false;
};

struct PositionBehaviour : BehaviourBase {
    std::vector<Vec3> motionVectorPath;  ///< Each from the way point before, along the object's own axes.
    bool isCurved = false;
    bool IsLocal = false;

    Sequence GetBehaviourSequence(Transform& object) const;
};

struct RotationBehaviour : BehaviourBase {
    std::vector<Vec3> MotionEulers;
    bool AbsoluteRotation = false;
    bool IsLocal = false;
    RotateMode rotateMode = RotateMode::Shortest;
    bool RotateInnerChild = false;

    Sequence GetBehaviourSequence(Transform& object) const;
};

struct ScaleBehaviour : BehaviourBase {
    std::vector<Vec3> MotionRatios;  ///< Each multiplies the scale before.

    Sequence GetBehaviourSequence(Transform& object) const;
};

/// The motions of one item or preset group.
struct BehaviourData {
    std::vector<PositionBehaviour> positionBehaviours;
    std::vector<RotationBehaviour> rotationBehaviours;
    std::vector<ScaleBehaviour> scaleBehaviours;
    bool appendExtraElements = false;  ///< Motions of one kind follow each other instead of playing together.
};

}  // namespace vorrkal
