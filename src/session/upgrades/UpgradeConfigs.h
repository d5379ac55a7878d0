#pragma once

#include "session/upgrades/UpgradeItems.h"
#include "session/upgrades/UpgradeType.h"

namespace vorrkal {

class SkinValue;

/// The three upgrades, and the power of throws and pops.
class UpgradeConfigs {
public:
    static UpgradeConfigs& Instance();
    UpgradeConfigs() { ReadPrices(); }

    /// Reads the prices anew. The first call of a run also takes levels
    /// from a returning player.
    void Init();

    CountUpgradeItem& Count() { return countUpgrade; }
    IncomeUpgradeItem& Income() { return incomeUpgrade; }
    DirectionUpgradeItem& Direction() { return directionUpgrade; }
    IUpgradeItem& Item(UpgradeType type);
    int GetLevel(UpgradeType type) { return Item(type).GetLevel(); }

    SkinValue& GetSkinValue() const;
    /// Impulses.
    float GetPowerValue() const;
    float GetClonePowerValue() const;

private:
    void ReadPrices();

    CountUpgradeItem countUpgrade;
    IncomeUpgradeItem incomeUpgrade;
    DirectionUpgradeItem directionUpgrade;
    bool hasOptimized = false;
};

}  // namespace vorrkal
