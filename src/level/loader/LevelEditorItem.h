#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"
#include "level/data/LevelPrefabList.h"

namespace engine {
class ParticleSystem;
}

namespace vorrkal {

class FloorPiece;
struct LevelObjectData;

/// The identity of a placed item; every template of the catalogue has one on its root.
class LevelEditorItem : public Component {
public:
    // Of the template
    int PrefabID = 0;
    std::string FeatureName;
    vorrkal::RunnerLevelItemType RunnerLevelItemType = RunnerLevelItemType::None;
    bool isPoolable = false;
    std::vector<Ref<GameObject>> ActiveContent;
    Ref<engine::ParticleSystem> ParticleSystem;

    // Of this placement
    int64_t UID = 0;
    std::string PresetName;
    int64_t PresetID = 0;
    int64_t PresetUID = 0;
    bool OpenContentOnBehaviourLoop = false;
    const LevelObjectData* levelObjectData = nullptr;
    Ref<FloorPiece> FloorItsIn;

    /// Takes the record's identity, then hands on its settings text and starts its behaviours.
    void Apply(const LevelObjectData& record);
    void OpenCloseContent(bool open);
    void OnBehaviourStepCompleted();
    void OnBehaviourCompleted();

private:
    void OnDisable() override;

    bool isContentOpen = true;
};

}  // namespace vorrkal
