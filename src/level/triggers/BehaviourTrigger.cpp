/*
 * Reads a list of ids from the settings text, resolves it to motion controllers once the level is
 * placed, and starts or pauses them when a ball enters. SetData must therefore run before
 * RefItems, and RefItems before the trigger fires.
 */
#include "level/triggers/BehaviourTrigger.h"

#include "level/behaviours/BehaviourController.h"
#include "level/data/ItemSettings.h"
#include "level/loader/LevelEditorItem.h"
#include "level/loader/LevelEditorPreset.h"
#include "session/balls/Ball.h"

namespace vorrkal {

void BehaviourTrigger::SetData(const std::string& data) {
    TriggerBase::SetData(data);
    if (!data.empty()) behaviourTriggerData = FromJsonText<BehaviourTriggerData>(data);
}

std::string BehaviourTrigger::GetData() const { return ToJsonText(behaviourTriggerData); }

void BehaviourTrigger::RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                                const std::vector<Ref<LevelEditorPreset>>& presets) {
    // The member pointer selects which id to compare, so one search serves both lists: ids 5 and 9
    // may name an item and a group.
    const auto addListed = [this](const auto& placed, auto idField) {
        for (const int64_t id : behaviourTriggerData.IdList) {
            const auto found =
                std::ranges::find_if(placed, [&](const auto& one) { return one && *one.*idField == id; });
            if (found == placed.end()) continue;
            if (auto* controller = (*found)->template GetComponent<BehaviourController>())
                TriggerList.emplace_back(controller);
        }
    };
    // Cleared first, so resolving again does not list a controller twice.
    TriggerList.clear();
    addListed(items, &LevelEditorItem::UID);
    addListed(presets, &LevelEditorPreset::PresetUID);
}

void BehaviourTrigger::Trigger() {
    const BehaviourTriggerType type = behaviourTriggerData.behaviourTriggerType;
    for (const auto& controller : TriggerList) {
        if (controller && type == BehaviourTriggerType::PauseBehaviour) controller->PauseBehaviour();
        if (controller && type == BehaviourTriggerType::StartBehaviour) controller->TriggerBehaviour(TriggerType::None);
    }
    isTriggered = true;
    onFired.Emit();
}

void BehaviourTrigger::OnTriggerEnter(Collider& other) {
    // The once-only test sits here, not in Trigger, so a direct call to Trigger acts again.
    if (!isTriggered && other.GetComponent<Ball>()) Trigger();
}

}  // namespace vorrkal
