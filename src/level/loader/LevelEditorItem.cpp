/*
 * Turns a template instance into one placed item. Apply copies the identity first, so the settings
 * and motion components it then calls can already read it. The motion callbacks and OnDisable
 * drive the item's optional content and particles.
 */
#include "level/loader/LevelEditorItem.h"

#include "engine/particles/ParticleSystem.h"
#include "level/behaviours/BehaviourController.h"
#include "level/data/ItemContracts.h"
#include "level/data/PatternData.h"

namespace vorrkal {

void LevelEditorItem::Apply(const LevelObjectData& record) {
    UID = record.UID;
    PresetID = record.PresetID;
    PresetUID = record.PresetUID;
    PresetName = record.PresetName;
    OpenContentOnBehaviourLoop = record.OpenContentOnBehaviourLoop;
    // Kept as a pointer, not a copy: the record must stay alive and in place, since CreatePreset
    // later reads its scale.
    levelObjectData = &record;

    if (auto* settings = GetComponent<ICustomData>()) Guard([&] { settings->SetData(record.CustomData); });
    // Without motions too, or a pooled item would keep those of its last placement for a trigger to start.
    if (auto* controller = GetComponent<BehaviourController>())
        controller->SetData(record.BehaviourData.value_or(BehaviourData{}));
}

void LevelEditorItem::OpenCloseContent(bool open) {
    if (ActiveContent.empty() || std::exchange(isContentOpen, open) == open) return;
    for (const auto& content : ActiveContent) content->SetActive(open);
}

void LevelEditorItem::OnBehaviourStepCompleted() {
    if (OpenContentOnBehaviourLoop) OpenCloseContent(true);
}

void LevelEditorItem::OnBehaviourCompleted() {
    if (!ParticleSystem) return;
    ParticleSystem->transform.SetRotation({});
    ParticleSystem->Play();
}

void LevelEditorItem::OnDisable() {
    FloorItsIn = {};
    // Reopened so that a pooled item's next placement does not begin with hidden content.
    OpenCloseContent(true);
}

}  // namespace vorrkal
