#pragma once

#include <array>

#include "content/art/Models.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"

/// A little person of rigid parts, which an animator poses while it stands and which falls as a ragdoll.
namespace vorrkal {

/// The parts of a figure. Pairs are the left, then the right.
struct Figure {
    Ref<Ragdoll> ragdoll;
    Ref<Transform> hips, chest, head;
    std::array<Ref<Transform>, 2> upperArms, forearms, thighs, shins;
    std::vector<Ref<MeshRenderer>> renderers;
};

/// A figure about 4.4 tall in `color`, standing on y = 0 and facing +Z. Its hips are the first child of `parent`,
/// which gets the ragdoll. The parts fall on the debris layer, which meets only the road and its rails.
Figure AddFigure(GameObject& parent, Color color);

/// How a figure stands at one moment: the local Euler angles of its joints in degrees, 0 being upright with the arms
/// down, and how far its hips are lifted. Raising an arm sideways is a turn about Z, the right arm's positive; a
/// leg or an arm swung forwards turns negative about X, and a knee bends positive.
struct FigurePose {
    float lift = 0;
    Vec3 hips, chest, head;
    std::array<Vec3, 2> shoulders, elbows, thighs, knees;

    /// The same on both sides, mirrored from these of the left.
    FigurePose& Arms(Vec3 shoulder, Vec3 elbow);
    FigurePose& Legs(Vec3 thigh, Vec3 knee);
    /// The left side does what the right did, and the other way round.
    FigurePose Swapped() const;
};

/// A state of `animator` that moves the figure through the poses at their times.
AnimationClip& AddMotion(Animator& animator, const Figure& figure, std::string state, float seconds,
                         const std::vector<std::pair<float, FigurePose>>& keys);

}  // namespace vorrkal
