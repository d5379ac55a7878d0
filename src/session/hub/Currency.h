#pragma once

#include "foundation/prefs/SaveKeywords.h"

namespace vorrkal {

/// The player's coins. Every change is announced and stored at once; the balance is always a number: a change that
/// would make it infinite or NaN is refused with one line in the log, and changes nothing.
class Currency {
public:
    static Currency& Instance();

    /// Far above what play pays, and far enough below a float's end that no prize added to it overflows.
    static constexpr float kMostBalance = 1e12f;

    float multiplier = 1;  ///< Of every amount that is added or taken.

    float CurrentCurrency() const { return currentCurrency; }
    void AddCurrency(float amount);
    void SetCurrency(float value);
    void ResetCurrency();
    void RaiseCurrencyEvent(float change) const;

private:
    /// A ruined save's balance outside its range is moved to the nearest end of it.
    static float StoredBalance();

    float currentCurrency = StoredBalance();
};

}  // namespace vorrkal
