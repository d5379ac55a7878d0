#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Renderer.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "level/items/Patrol.h"

namespace vorrkal {

enum class HapticTypes;

struct StickmanData {
    std::vector<TransformData> positions;
    bool isAnimEnabled = true;
    std::vector<TransformData> bodyTransforms;  ///< The pose: one for each part of the figure, in order.
    void Fields(auto& f) {
        f("positions", positions)("isAnimEnabled", isAnimEnabled)("bodyTransforms", bodyTransforms);
    }
};

/// What the two stickmen share: a figure that walks its loop, and falls limp at the touch of the first ball of any
/// kind. The ball rolls on, unchanged, and nothing is counted.
class StickmanBase : public ObstacleItem, public ICustomData, public IBehaviourStopper {
public:
    static constexpr float kRunSpeed = 3;
    static constexpr float kDieSeconds = 3;    ///< After the hit, the fallen figure is hidden,
    static constexpr float kHideSeconds = 10;  ///< and then the whole item.

    Ref<Patrol> patrol;
    Ref<Animator> animator;
    Ref<Collider> baseCollider;  ///< The standing figure's trigger.
    Ref<Ragdoll> ragdoll;
    std::vector<Ref<MeshRenderer>> renderers;  ///< Of the body: they darken on a hit.
    float explosionForce = 500;                ///< The push on the ragdoll's root, from just above the ball.
    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;
    Subject<> onFall;  ///< As it goes limp.

    void PlayRun() { patrol->PlayRun(); }
    bool IsUsed() const { return isUsed; }

protected:
    StickmanBase(bool stopsAtHit, HapticTypes haptic) : stopsAtHit(stopsAtHit), haptic(haptic) {}
    /// Sets each part to its entry; a text with more entries than parts is reported, and the rest ignored.
    static void ApplyPose(std::string_view key, const std::vector<TransformData>& pose,
                          const std::vector<Ref<Transform>>& parts);
    static std::vector<TransformData> PoseOf(const std::vector<Ref<Transform>>& parts);

private:
    void OnTriggerEnter(Collider& other) override;
    void Fall(Vec3 point);
    void OnDie();

    const bool stopsAtHit;  ///< Whether its motion stops at the hit, or once the fallen figure is hidden.
    const HapticTypes haptic;
    bool isUsed = false;
};

/// Runs on the spot while it walks, or holds the pose of its settings.
class Stickman : public StickmanBase {
public:
    Stickman();

    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    void OnStart() override;
};

enum class StickmanAnimType {
    Run,
    Idle1,
    Idle2,
    WavyDance,
    FootDance,
    LayingSidePose,
    LayingStraightPose,
    ZombieWalk,
    ZombieJump,
    Count
};

struct AnimatedStickmanData : StickmanData {
    int animIndex = 0;
    void Fields(auto& f) {
        StickmanData::Fields(f);
        f("animIndex", animIndex);
    }
};

/// Loops one of its animations in place, walks its loop while it runs, or holds the pose of its settings. Its
/// animator has a state for each type, chosen by the integer "animValue" and the trigger "animTrigger".
class AnimatedStickman : public StickmanBase {
public:
    std::vector<Ref<Transform>> configurableTransforms;  ///< Its skeleton, which a pose sets.
    StickmanAnimType animType = StickmanAnimType::Idle1;
    bool IsAnim = true;

    AnimatedStickman();

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void Initialize();
    /// Only a run walks.
    void PlayAnim(StickmanAnimType type);
};

}  // namespace vorrkal
