/*
 * Builds a jointed figure out of rigid parts and writes the animation clips that pose it. Each
 * part is a child of the one it hangs from and has its origin at the joint, so turning a joint
 * carries everything beyond it. All parts pass through AddPart, which gives them one mesh, the
 * layer and a place in the ragdoll. AddMotion turns timed poses into tracks on the transforms that
 * AddFigure stored, so it needs a finished figure.
 */
#include "content/art/Figure.h"

#include "content/ui/Theme.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

using Pieces = std::vector<mesh::Piece>;

// Puts the soles on y = 0: from 2.05 the leg goes down 0.1 to the thigh joint, 0.95 to the shin
// joint, 0.9 to the middle of the shoe and 0.1 to its sole. Change a leg measure and this must
// follow.
constexpr float kHipsHeight = 2.05f;

// Angles seen in a mirror between left and right: a turn about X stays, turns about Y and Z change
// sign. {10, 20, 30} becomes {10, -20, -30}, and mirroring twice gives the first angles back.
Vec3 Mirrored(Vec3 euler) { return {euler.x, -euler.y, -euler.z}; }

/// A limb that runs from its joint, `length` long: down, unless it is the chest.
struct Limb {
    float radius, length, mass;
    PartLimits limits;
    Vec3 along = -kUp;
};

// Needs `figure.ragdoll` to be set already. The pieces are merged, so a part has one renderer, and
// `figure.renderers` lists them in the order the parts were added.
Rigidbody& AddPart(Figure& figure, GameObject& part, Pieces pieces, const MaterialPtr& look, float mass,
                   const PartLimits& limits) {
    figure.renderers.emplace_back(part.Add<MeshRenderer>(mesh::Combine(pieces), look));
    part.SetLayer(layer::kStickman);
    return figure.ragdoll->AddPart(part, mass, limits);
}

Transform& AddLimb(Figure& figure, Transform& parent, std::string name, Vec3 joint, const Limb& limb,
                   const MaterialPtr& look, Pieces extra = {}) {
    GameObject& part = AddChild(parent.gameObject, std::move(name), {joint});
    // The capsule's middle lies half of length minus radius from the joint: for a thigh of length
    // 1 and radius 0.18 that is 0.41 below it. Collider and mesh share this offset and must keep
    // doing so.
    const Vec3 middle = limb.along * (limb.length - limb.radius) / 2.f;
    part.Add<CapsuleCollider>(limb.radius, limb.length, middle);
    // The extra pieces, such as a hand or a shoe, are only drawn; the limb's collider is the
    // capsule alone.
    extra.push_back({mesh::Capsule(limb.radius, limb.length), theme::kWhite, middle});
    AddPart(figure, part, std::move(extra), look, limb.mass, limb.limits);
    return part.transform;
}

// Hangs the head on `figure.chest`, so the chest has to be added first. The sphere is raised by
// its own radius, which leaves the origin at its lowest point, and the head nods about the neck
// rather than about its middle.
void AddHead(Figure& figure, const MaterialPtr& look) {
    constexpr float kRadius = 0.5f;
    GameObject& head = AddChild(figure.chest->gameObject, "Head", {kUp * 1.1f});
    head.Add<SphereCollider>(kRadius, kUp * kRadius);
    Pieces pieces{{mesh::Sphere(kRadius), theme::kWhite, kUp * kRadius}};
    // The eyes sit about 0.48 from the middle of a head of radius 0.5, so they are mostly sunk and
    // only bulge a little. A larger or smaller head needs new offsets.
    for (const float side : {-1.f, 1.f})
        pieces.push_back({mesh::Sphere(0.085f), theme::kInk, {side * 0.17f, 0.6f, 0.44f}, {}, {1, 1.3f, 0.6f}});
    pieces.push_back({mesh::RoundedBox({0.22f, 0.05f, 0.06f}, 0.02f), theme::kInk, {0, 0.34f, 0.47f}});
    AddPart(figure, head, pieces, look, 1.2f, {.swingDegrees = 35, .twistDegrees = 30});
    figure.head = head.transform;
}

}  // namespace

Figure AddFigure(GameObject& parent, Color color) {
    Figure figure;
    figure.ragdoll = parent.Add<Ragdoll>();
    // The body's colour is the material's, not the pieces', so that a colour set on a part replaces it and keeps its
    // shading: a knocked figure is a dark figure, not a hole.
    const MaterialPtr look = MakeMaterial(look::Plastic(color));

    GameObject& hips = AddChild(parent, "Hips", {kUp * kHipsHeight});
    hips.Add<BoxCollider>(Vec3{0.72f, 0.42f, 0.42f});
    AddPart(figure, hips, {{mesh::RoundedBox({0.72f, 0.42f, 0.42f}, 0.18f), theme::kWhite}}, look, 3, {});
    figure.hips = hips.transform;
    // The one limb that runs upwards from its joint. The head joint at 1.1 and the shoulders at
    // 1.05 are measured from the same origin, near the top of its 1.2.
    figure.chest =
        AddLimb(figure, hips.transform, "Chest", kUp * 0.15f, {0.32f, 1.2f, 3, {.swingDegrees = 25}, kUp}, look);
    AddHead(figure, look);

    const Limb upperArm{0.14f, 0.85f, 0.6f, {.swingDegrees = 80, .twistDegrees = 30}},
        forearm{0.13f, 0.78f, 0.5f, {.swingDegrees = 70}}, thigh{0.18f, 1.f, 1, {.swingDegrees = 50}},
        shin{0.16f, 0.95f, 0.8f, {.swingDegrees = 60}};
    // Side 0 is the left, at negative X, as in the arrays of FigurePose; AddMotion pairs joints
    // and angles by this index alone.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.f : 1.f;
        const std::string name = side == 0 ? ".L" : ".R";
        figure.upperArms[side] =
            AddLimb(figure, *figure.chest, "UpperArm" + name, {x * 0.5f, 1.05f, 0}, upperArm, look);
        figure.forearms[side] = AddLimb(figure, *figure.upperArms[side], "Forearm" + name, kUp * -0.78f, forearm, look,
                                        {{mesh::Sphere(0.2f), theme::kWhite, kUp * -0.74f}});
        figure.thighs[side] = AddLimb(figure, hips.transform, "Thigh" + name, {x * 0.22f, -0.1f, 0}, thigh, look);
        figure.shins[side] =
            AddLimb(figure, *figure.thighs[side], "Shin" + name, kUp * -0.95f, shin, look,
                    {{mesh::RoundedBox({0.3f, 0.2f, 0.52f}, 0.09f), theme::kWhite, {0, -0.9f, 0.12f}}});
    }
    return figure;
}

// Takes the left arm's angles and overwrites both sides. A shoulder of {0, 0, -80} gives the right
// one {0, 0, 80}, so both arms rise outwards. For an uneven pose, change one side after this call.
FigurePose& FigurePose::Arms(Vec3 shoulder, Vec3 elbow) {
    shoulders = {shoulder, Mirrored(shoulder)};
    elbows = {elbow, Mirrored(elbow)};
    return *this;
}

FigurePose& FigurePose::Legs(Vec3 thigh, Vec3 knee) {
    thighs = {thigh, Mirrored(thigh)};
    knees = {knee, Mirrored(knee)};
    return *this;
}

FigurePose FigurePose::Swapped() const {
    FigurePose swapped = *this;
    // Reads from this pose and writes to the copy, so the new right side is made from the old left
    // and not from the value just replaced. The lift comes over with the copy, as a mirror does
    // not change height.
    for (auto pair : {&FigurePose::shoulders, &FigurePose::elbows, &FigurePose::thighs, &FigurePose::knees})
        swapped.*pair = {Mirrored((this->*pair)[1]), Mirrored((this->*pair)[0])};
    swapped.hips = Mirrored(hips);
    swapped.chest = Mirrored(chest);
    swapped.head = Mirrored(head);
    return swapped;
}

// Gives every joint a rotation track with one key for each pose, even where the angles stay 0, so
// a clip describes the whole figure. The keys are passed on in the order given; nothing here sorts
// them.
AnimationClip& AddMotion(Animator& animator, const Figure& figure, std::string state, float seconds,
                         const std::vector<std::pair<float, FigurePose>>& keys) {
    AnimationClip& clip = animator.AddState(std::move(state), seconds);
    const auto track = [&](Transform& part, auto angles) {
        AnimationClip::Keys frames;
        for (const auto& [time, pose] : keys) frames.push_back({time, angles(pose)});
        clip.Rotation(part, std::move(frames));
    };
    AnimationClip::Keys lifts;
    // The track sets the hips' local position itself, so the standing height has to be in it: a
    // lift of -0.3 becomes y = 1.75. Without it the figure would sink into the ground. The other
    // parts have no position track and stay at their joints.
    for (const auto& [time, pose] : keys) lifts.push_back({time, kUp * (kHipsHeight + pose.lift)});
    clip.Position(*figure.hips, std::move(lifts));
    track(*figure.hips, [](const FigurePose& pose) { return pose.hips; });
    track(*figure.chest, [](const FigurePose& pose) { return pose.chest; });
    track(*figure.head, [](const FigurePose& pose) { return pose.head; });
    for (size_t side = 0; side < 2; ++side) {
        track(*figure.upperArms[side], [side](const FigurePose& pose) { return pose.shoulders[side]; });
        track(*figure.forearms[side], [side](const FigurePose& pose) { return pose.elbows[side]; });
        track(*figure.thighs[side], [side](const FigurePose& pose) { return pose.thighs[side]; });
        track(*figure.shins[side], [side](const FigurePose& pose) { return pose.knees[side]; });
    }
    return clip;
}

}  // namespace vorrkal
