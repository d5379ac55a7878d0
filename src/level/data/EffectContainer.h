#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "level/data/EffectData.h"

namespace vorrkal {

/// The effects that exploding balls give to the balls they hit, by name.
class EffectContainer {
public:
    static EffectContainer& Instance() { return App().Service<EffectContainer>(); }

    std::vector<EffectData> effectDatas;

    /// The first entry of that name, else the first entry. An empty list logs and gives an effect that changes nothing.
    const EffectData& GetEffectData(std::string_view effectName) const;
    const EffectData& First() const;

private:
    EffectData harmless{.effectTargetScale = 1};
};

}  // namespace vorrkal
