#pragma once

#include "level/data/ItemContracts.h"
#include "level/items/TransformData.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

struct SwampData {
    std::vector<TransformData> slipperySignTransforms;

    void Fields(auto& f) { f("slipperySignTransforms", slipperySignTransforms); }
};

/// Takes some speed from each ball that enters.
class SwampManager : public BallTrigger, public ICustomData {
public:
    std::vector<Ref<Transform>> slipperySigns;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    /// Does nothing for a sign that the swamp does not have.
    void SetSign(const TransformData& pose, size_t index);

private:
    void OnCreate() override;
    void OnTriggerBall(Ball& ball) override;

    float frictionValue = 0;
};

}  // namespace vorrkal
