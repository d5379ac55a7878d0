#pragma once

#include "engine/text/Numbers.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

/// Chooses one of an item's alternative colliders. Its settings text is the bare index.
class OptimizationColliderCustomData : public Component, public ICustomData {
public:
    std::vector<Ref<GameObject>> colliders;

    void SetData(const std::string& data) override { SetActiveCollider(ParseInt(data).value_or(0)); }
    std::string GetData() const override {
        const auto active = std::ranges::find_if(colliders, [](const auto& one) { return one->IsActiveSelf(); });
        return std::to_string(active == colliders.end() ? 0 : active - colliders.begin());
    }
    /// An index that is out of range leaves none.
    void SetActiveCollider(int index) {
        for (int i = 0; const auto& collider : colliders) collider->SetActive(i++ == index);
    }
};

}  // namespace vorrkal
