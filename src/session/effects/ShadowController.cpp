/*
 * Pairs each target with a shadow borrowed from GamePoolManager and moves the shadows along every
 * late frame. The pairs lie in a gapless vector, with a map from a target's address to its index;
 * both must change together, which is why removals go through Drop. Place also clears out pairs
 * whose target or shadow is gone. The prefab, offset and turning are settled at creation from the
 * skin of that moment.
 */
#include "session/effects/ShadowController.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "session/GameConfigs.h"
#include "session/balls/GamePoolManager.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

bool IsCarSkin() { return SkinContainer::Instance().GetCurrentSkinValue().skinName == "CAR"; }

}  // namespace

ShadowPooling* ShadowPooling::Instance() { return InstanceSlot<ShadowPooling>().Get(); }

void ShadowPooling::OnCreate() {
    InstanceSlot<ShadowPooling>() = this;
    prefab = IsCarSkin() ? carShadowPrefab : ballShadowPrefab;
    std::vector<Transform*> ready;
    for (int i = 0; i < poolingAmount; ++i) ready.push_back(&Instantiate());
    // Returned only once all are taken: giving each back at once would let the pool hand out the
    // same object again and again, leaving few ready.
    for (Transform* shadow : ready) Destroy(shadow);
}

Transform& ShadowPooling::Instantiate() { return GamePoolManager::Instance()->SpawnObj(prefab).transform; }

void ShadowPooling::Destroy(Transform* shadow) {
    // Null is accepted because Drop may pass on a shadow whose lease has already ended.
    if (shadow) GamePoolManager::Instance()->DespawnObj(shadow->gameObject);
}

ShadowController* ShadowController::Instance() { return InstanceSlot<ShadowController>().Get(); }

void ShadowController::OnCreate() {
    InstanceSlot<ShadowController>() = this;
    turnsWithTarget = IsCarSkin();
    offset = (IsCarSkin() ? carShadowOffset : ballShadowOffset) * GameConfigs::Instance().ballSize;
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { OnUpdateForBalls(); });
}

// Late, so that a shadow is never a frame behind a ball that a tween moves.
void ShadowController::OnUpdateForBalls() {
    placing.End();
    placing = EveryLateFrame().Subscribe(this, [this] { Place(); });
}

void ShadowController::Add(Transform& target) { ShadowOf(target); }
void ShadowController::Add(Transform& target, Transform& shadowParent) { ShadowOf(target).SetParent(shadowParent); }

Transform& ShadowController::ShadowOf(Transform& target) {
    // A new target gets the index its entry is about to take: with three shadows listed, index 3.
    const auto [known, isNew] = indexes.try_emplace(&target, shadows.size());
    Entry& entry = isNew ? shadows.emplace_back(Entry{&target}) : shadows[known->second];
    // A target that left its pool again before Place dropped the old entry is found under the same
    // address, so its lease is renewed.
    entry.target = target;
    if (!entry.shadow) entry.shadow = ShadowPooling::Instance()->Instantiate();
    entry.shadow->SetPosition(target.Position() + offset);
    return *entry.shadow;
}

void ShadowController::Remove(const Transform* target) {
    if (const auto known = indexes.find(target); known != indexes.end()) Drop(known->second);
}

void ShadowController::Drop(size_t index) {
    // The last entry fills the hole, so nothing shifts: dropping 0 from A, B, C leaves C, B, and
    // C's index becomes 0.
    const Entry dropped = std::exchange(shadows[index], shadows.back());
    indexes[shadows.back().key] = index;
    shadows.pop_back();
    // Must follow the index update: when the last entry itself is dropped, that update writes its
    // own key, which has to go.
    indexes.erase(dropped.key);
    ShadowPooling::Instance()->Destroy(dropped.shadow.Get());
}

void ShadowController::Place() {
    // Runs backwards because Drop moves the last entry into the hole; that one has been placed
    // already, so none is skipped.
    for (size_t index = shadows.size(); index-- > 0;) {
        const Transform* target = shadows[index].target.Get();
        Transform* shadow = shadows[index].shadow.Get();
        if (!target || !shadow) {
            Drop(index);
            continue;
        }
        shadow->SetPosition(target->Position() + offset);
        // Only the target's yaw counts: at 30 degrees the shadow gets 120, whatever the pitch and
        // roll.
        if (turnsWithTarget) shadow->SetEulerAngles({0, target->EulerAngles().y + 90, -180});
    }
}

}  // namespace vorrkal
