/*
 * Looks up explosion effects with two fallbacks, so that a caller gets a usable reference in each
 * case. The reference points into this container, so changing the list can invalidate it.
 */
#include "level/data/EffectContainer.h"

#include "foundation/BadValues.h"

namespace vorrkal {

const EffectData& EffectContainer::GetEffectData(std::string_view effectName) const {
    const auto named = std::ranges::find(effectDatas, effectName, &EffectData::effectName);
    return named != effectDatas.end() ? *named : First();
}

const EffectData& EffectContainer::First() const {
    if (!effectDatas.empty()) return effectDatas.front();
    ReportBadValue("EffectContainer.effectDatas", "the list is empty, so explosions leave the balls as they are");
    return harmless;
}

}  // namespace vorrkal
