/*
 * Holds a level item's four jump values and moves them to and from JSON, with Fields naming each
 * value once for both directions.
 */
#pragma once

#include "level/data/ItemContracts.h"
#include "level/data/ItemSettings.h"

namespace vorrkal {

struct JumpTriggerData {
    float JumpHeightMultiplier = 1;
    float TimeToTopMultiplier = 1;
    float ForwardMultiplier = 1;
    float DrawAngle = 0;  ///< Degrees.
    void Fields(auto& f) {
        f("JumpHeightMultiplier", JumpHeightMultiplier)("TimeToTopMultiplier", TimeToTopMultiplier);
        f("ForwardMultiplier", ForwardMultiplier)("DrawAngle", DrawAngle);
    }
};

/// Carries the measures of a jump in a level. It never fires.
class JumpTrigger : public TriggerBase {
public:
    // The member shares its type's name and hides it inside the class, so the type needs its
    // namespace here.
    vorrkal::JumpTriggerData JumpTriggerData;

    void SetData(const std::string& data) override {
        TriggerBase::SetData(data);
        JumpTriggerData = ReadItemSettings(data, JumpTriggerData);
    }
    std::string GetData() const override { return ToJsonText(JumpTriggerData); }
};

}  // namespace vorrkal
