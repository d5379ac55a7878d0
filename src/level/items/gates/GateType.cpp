/*
 * Maps a gate's type to the icon it shows and to a new effect object for one passing ball.
 */
#include "level/items/gates/GateType.h"

#include "level/items/gates/GateEffect.h"

namespace vorrkal {

TexturePtr GateTypeExtensions::GetGateIcon(GateType gateType, const GateAssets& gateAssets, bool isRandom) {
    const int index = int(gateType);
    // With three icons in the list, SpreadShot, at index 3, falls outside it and gets the random
    // icon.
    const bool hasOwn = !isRandom && index >= 0 && index < std::ssize(gateAssets.gateIcons);
    return hasOwn ? gateAssets.gateIcons[size_t(index)] : gateAssets.randomGateIcon;
}

std::unique_ptr<GateEffect> GateTypeExtensions::GetGateEffect(GateType gateType, int gateValue, Ball& targetBall,
                                                              GateController& gate) {
    switch (gateType) {
        case GateType::Add: return std::make_unique<AddGateEffect>(gateValue, targetBall, gate);
        // The passing ball counts towards the product: a gate of 3 adds 2 copies, and a gate of 1
        // adds none.
        case GateType::Multiply: return std::make_unique<MultiplyGateEffect>(gateValue - 1, targetBall, gate);
        case GateType::MultipleShot: return std::make_unique<MultipleShotGateEffect>();
        default: return std::make_unique<SpreadShotGateEffect>();
    }
}

}  // namespace vorrkal
