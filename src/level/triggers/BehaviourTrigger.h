#pragma once

#include "level/data/ItemContracts.h"

namespace vorrkal {

class BehaviourController;

enum class BehaviourTriggerType { StartBehaviour, PauseBehaviour };

struct BehaviourTriggerData {
    std::vector<int64_t> IdList;  ///< Of items and of preset groups.
    BehaviourTriggerType behaviourTriggerType = BehaviourTriggerType::StartBehaviour;
    void Fields(auto& f) { f("IdList", IdList)("behaviourTriggerType", behaviourTriggerType); }
};

/// Starts or pauses the motions of the items it lists, once, when any ball enters it.
class BehaviourTrigger : public TriggerBase, public IItemReferrer {
public:
    Subject<> onFired;

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    /// An id that names nothing, or an item that cannot move, is skipped.
    void RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                  const std::vector<Ref<LevelEditorPreset>>& presets) override;
    void Trigger() override;

private:
    void OnTriggerEnter(Collider& other) override;

    BehaviourTriggerData behaviourTriggerData;
    std::vector<Lease<BehaviourController>> TriggerList;
};

}  // namespace vorrkal
