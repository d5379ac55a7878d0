#pragma once

#include <vector>

#include "foundation/prefs/SaveKeywords.h"

namespace vorrkal {

/// An upgrade with a stored level, from 1. Levels can be bought beyond the maximum, but then add no value.
class IUpgradeItem {
public:
    virtual ~IUpgradeItem() = default;

    void SetRequiredValues(std::vector<float> currencyValues, std::vector<int> multiplierValues);
    bool IsAvailableToUpgrade() const;
    int GetLevel() const;
    /// Takes no payment.
    virtual void IncreaseLevel();
    void DecreaseLevel();
    /// The price of the next level.
    int GetCurrency() const;
    /// The levels that a rewarded ad gives now.
    int GetMultiplier() const;
    virtual int GetMaxUpgrade() const = 0;

protected:
    explicit IUpgradeItem(PrefInt level) : level(level) {}
    /// The levels bought that count towards the value.
    int EffectiveSteps() const;

private:
    PrefInt level;
    std::vector<float> curValues;
    std::vector<int> mulValues;
};

template <class T>
class IUpgradeValue {
public:
    /// With the equipped skin's bonus.
    virtual T GetValue() const = 0;

protected:
    ~IUpgradeValue() = default;
};

/// The balls that a popped ball turns into.
class CountUpgradeItem : public IUpgradeItem, public IUpgradeValue<int> {
public:
    CountUpgradeItem() : IUpgradeItem(SaveKeywords::CountSaveKey) {}

    int GetValue() const override;
    /// The number that the combo counter may show for a pop.
    int GetValueUnclamped() const;
    int GetMaxUpgrade() const override;
    void IncreaseLevel() override;

    /// Extra balls after lost levels, until the next win.
    /// Balls added after losses; a stored value out of range, which a ruined save holds, counts as none.
    int GetTemporaryFailBonus() const;
    void IncreaseTemporaryFailBonus() const;
    void ResetTemporaryFailBonus() const { SaveKeywords::TemporaryFailBonusForCountValue.Set(0); }

    /// Levels that do not count for a returning player; each purchase gives one back.
    int GetDeletedLevel() const;
    void SetDeletedLevel(int levels) const;
    void OptimizeForReturningPlayer() const;
};

/// The currency that a claimed ball pays.
class IncomeUpgradeItem : public IUpgradeItem, public IUpgradeValue<float> {
public:
    IncomeUpgradeItem() : IUpgradeItem(SaveKeywords::IncomeSaveKey) {}

    float GetValue() const override;
    int GetMaxUpgrade() const override;
    void IncreaseLevel() override;
};

/// How far the aim line reaches.
class DirectionUpgradeItem : public IUpgradeItem, public IUpgradeValue<float> {
public:
    DirectionUpgradeItem() : IUpgradeItem(SaveKeywords::DirectionSaveKey) {}

    float GetValue() const override;
    int GetMaxUpgrade() const override;
};

}  // namespace vorrkal
