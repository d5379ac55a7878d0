/*
 * Supplies the three upgrades with prices from the remote values, and works out the impulse of
 * throws and pops. Thrower multiplies the throw power by factors of its own, so the bounds kept
 * here apply before those.
 */
#include "session/upgrades/UpgradeConfigs.h"

#include <utility>

#include "engine/core/Application.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

/// With a skin's bonus, a power stays within its own sound range, where every level can be won.
float WithBonus(const RemoteFloat& power, float bonus) {
    // With bounds of 10 and 30, a power of 28 and a bonus of 5 give 30.
    return std::clamp(power() + bonus, power.bounds.least, power.bounds.most);
}

}  // namespace

UpgradeConfigs& UpgradeConfigs::Instance() { return App().Service<UpgradeConfigs>(); }

void UpgradeConfigs::Init() {
    // The exchange returns the old flag and sets it in one step, so later calls only read the
    // prices.
    if (!std::exchange(hasOptimized, true)) countUpgrade.OptimizeForReturningPlayer();
    ReadPrices();
}

void UpgradeConfigs::ReadPrices() {
    const std::vector<int> multipliers = RemoteValues::GetUpgradeMultiplierValues();
    countUpgrade.SetRequiredValues(RemoteValues::GetCountCurrencyFrequency(), multipliers);
    incomeUpgrade.SetRequiredValues(RemoteValues::GetIncomeCurrencyFrequency(), multipliers);
    directionUpgrade.SetRequiredValues(RemoteValues::GetDirectionCurrencyFrequency(), multipliers);
}

IUpgradeItem& UpgradeConfigs::Item(UpgradeType type) {
    if (type == UpgradeType::Count) return countUpgrade;
    if (type == UpgradeType::Income) return incomeUpgrade;
    // Any type other than Count and Income ends up here.
    return directionUpgrade;
}

SkinValue& UpgradeConfigs::GetSkinValue() const { return SkinContainer::Instance().GetCurrentSkinValue(); }

float UpgradeConfigs::GetPowerValue() const {
    return WithBonus(RemoteValues::GetThrowPower, GetSkinValue().ExtraSpeed());
}
float UpgradeConfigs::GetClonePowerValue() const {
    return WithBonus(RemoteValues::GetClonePower, GetSkinValue().ExtraSpeed());
}

}  // namespace vorrkal
