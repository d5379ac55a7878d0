/*
 * Knocks a figure over at a ball's first touch, and reads and writes its path, pose and animation
 * as level settings. The hit stops the patrol and the animator, lets the ragdoll go limp, darkens
 * and pushes it, and starts two timers that hide first the ragdoll and later the whole item. Both
 * kinds of figure share this path; the flag given to the base constructor decides whether the stop
 * is signalled at the hit or by the first timer.
 */
#include "level/items/patrol/Stickman.h"

#include "foundation/BadValues.h"
#include "foundation/log/TamberLogger.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

constexpr Color kFallenColor{0.16f, 0.16f, 0.16f, 1};

}  // namespace

void StickmanBase::ApplyPose(std::string_view key, const std::vector<TransformData>& pose,
                             const std::vector<Ref<Transform>>& parts) {
    if (pose.size() > parts.size())
        ReportBadValue(key, fmt::format("{} body poses for a figure of {} parts", pose.size(), parts.size()));
    // With 3 entries for 5 parts, the last two parts keep the pose that they have.
    for (size_t i = 0; i < std::min(pose.size(), parts.size()); ++i) pose[i].SetTransformWithData(*parts[i]);
}

std::vector<TransformData> StickmanBase::PoseOf(const std::vector<Ref<Transform>>& parts) {
    std::vector<TransformData> pose;
    for (const auto& part : parts) pose.push_back(TransformData::Of(*part));
    return pose;
}

void StickmanBase::OnTriggerEnter(Collider& other) {
    // The ball test comes first, so that another kind of collider does not use up the one fall.
    if (BallOf(other) && !std::exchange(isUsed, true)) Fall(other.transform.Position());
}

void StickmanBase::Fall(Vec3 point) {
    patrol->Stop();
    if (stopsAtHit) OnStopBehaviour.Emit();
    baseCollider->SetEnabled(false);
    animator->SetEnabled(false);
    Rigidbody& root = ragdoll->Root();
    root.gameObject.SetActive(true);
    // The root is made active before this, and the push comes after it, once the parts are limp
    // and can take a force.
    ragdoll->GoLimp();
    onFall.Emit();
    for (const auto& renderer : renderers) renderer->color = kFallenColor;
    HapticFeedback::Haptic(haptic);
    SFXPlayer::Instance()->PlayImpact();
    root.AddExplosionForce(explosionForce, point + kUp, explosionRadius, upwardsModifier, forceMode);
    tween::DelayedCall(this, kDieSeconds, [this] { OnDie(); });
    // Both delays count from the hit, so the item goes 7 seconds after its ragdoll.
    tween::DelayedCall(this, kHideSeconds, [this] { gameObject.SetActive(false); });
}

void StickmanBase::OnDie() {
    ragdoll->Root().gameObject.SetActive(false);
    if (!stopsAtHit) OnStopBehaviour.Emit();
}

Stickman::Stickman() : StickmanBase(true, HapticTypes::LightImpact) {}

void Stickman::SetData(const std::string& data) {
    const auto settings = ReadNeededSettings<StickmanData>("Stickman", data, {});
    animator->SetEnabled(settings.isAnimEnabled);
    ApplyPose("Stickman", settings.bodyTransforms, ragdoll->Parts());
    patrol->SetPoints(settings.positions);
}

std::string Stickman::GetData() const {
    const StickmanData data{patrol->GetPoints(), animator->IsEnabled(), PoseOf(ragdoll->Parts())};
    TamberLogger::Log(fmt::format("Stickman data positions length: {}", data.positions.size()),
                      LogEnvironment::Development);
    return ToJsonText(data);
}

void Stickman::OnStart() {
    animator->Play("Running");
    PlayRun();
}

AnimatedStickman::AnimatedStickman() : StickmanBase(false, HapticTypes::MediumImpact) {}

void AnimatedStickman::SetData(const std::string& data) {
    const auto settings = ReadNeededSettings<AnimatedStickmanData>("AnimatedStickman", data, {});
    IsAnim = settings.isAnimEnabled;
    animator->SetEnabled(IsAnim);
    // `Count` is 9, so the usable indexes run from 0 to 8.
    animType = StickmanAnimType(
        NearestIndex("AnimatedStickman animIndex", settings.animIndex, size_t(StickmanAnimType::Count)));
    // A playing animation sets the skeleton itself, so the stored pose matters only when there is
    // none.
    if (!IsAnim) ApplyPose("AnimatedStickman", settings.bodyTransforms, configurableTransforms);
    patrol->SetPoints(settings.positions);
    // Comes last because a run starts the patrol at once, which needs its points.
    Initialize();
}

std::string AnimatedStickman::GetData() const {
    AnimatedStickmanData data;
    data.positions = patrol->GetPoints();
    data.isAnimEnabled = IsAnim;
    data.bodyTransforms = PoseOf(configurableTransforms);
    data.animIndex = int(animType);
    return ToJsonText(data);
}

void AnimatedStickman::Initialize() {
    if (IsAnim) PlayAnim(animType);
}

void AnimatedStickman::PlayAnim(StickmanAnimType type) {
    // Set before the trigger, so that the animator already has the new number when it chooses a
    // state.
    animator->SetInteger("animValue", int(type));
    animator->SetTrigger("animTrigger");
    if (type == StickmanAnimType::Run) PlayRun();
}

}  // namespace vorrkal
