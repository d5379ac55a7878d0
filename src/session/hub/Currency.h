#pragma once

#include "foundation/prefs/SaveKeywords.h"

namespace vorrkal {

/// The player's coins. Every change is announced and stored at once; the balance may be negative, but it is always a
/// number: a change that would make it infinite or NaN is refused with one line in the log, and changes nothing.
class Currency {
public:
    static Currency& Instance();

    float multiplier = 1;  ///< Of every amount that is added or taken.

    float CurrentCurrency() const { return currentCurrency; }
    void AddCurrency(float amount);
    void SetCurrency(float value);
    void ResetCurrency();
    void RaiseCurrencyEvent() const;

private:
    float currentCurrency = SaveKeywords::Currency.Get();
};

}  // namespace vorrkal
