/*
 * Builds a group object from items that are already placed, so that one BehaviourController can
 * move them together.
 */
#include "level/loader/LevelEditorPreset.h"

#include "level/behaviours/BehaviourController.h"
#include "level/data/PatternData.h"
#include "level/loader/LevelEditorItem.h"

namespace vorrkal {

LevelEditorPreset& LevelEditorPreset::CreatePreset(const PresetPatternData& data,
                                                   std::span<LevelEditorItem* const> members, Transform& parent) {
    const LevelEditorItem& first = *members.front();
    GameObject& group = parent.gameObject.AddChild(first.PresetName);
    group.transform.SetLocalScale(data.Scale);
    group.transform.SetPose(first.transform.Position(), first.transform.Rotation());

    auto& preset = group.Add<LevelEditorPreset>();
    preset.Name = first.PresetName;
    preset.PresetID = first.PresetID;
    preset.PresetUID = data.presetUID;
    for (LevelEditorItem* member : members) {
        member->transform.SetParent(group.transform);
        // Set again after reparenting, so the recorded scale counts within the group: 1.5 under a
        // group scale of 2 shows as 3.
        member->transform.SetLocalScale(member->levelObjectData->Scale);
        member->PresetName = preset.Name;
        member->PresetID = preset.PresetID;
    }
    // Added even without motion data, so a BehaviourTrigger that lists this group finds a
    // controller. SetData waits until the members are attached.
    auto& controller = group.Add<BehaviourController>();
    if (data.behaviourData) controller.SetData(*data.behaviourData);
    return preset;
}

}  // namespace vorrkal
