/*
 * Holds the coin balance and sends its changes through SetCurrency, which swaps the value,
 * announces the difference and saves. Values that are not finite are turned away before anything
 * changes.
 */
#include "session/hub/Currency.h"

#include <utility>

#include "engine/core/Application.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {

Currency& Currency::Instance() { return App().Service<Currency>(); }

namespace {

/// A balance that is no number cannot be stored, and every coin earned after it would be lost with it.
bool IsRefused(float value) {
    if (std::isfinite(value)) return false;
    ReportBadValue(SaveKeywords::Currency.key, fmt::format("a balance of {} is refused, and the last one kept", value));
    return true;
}

}  // namespace

float Currency::StoredBalance() {
    const float stored = SaveKeywords::Currency.Get();
    // NaN fails both comparisons, so it is reported and becomes 0, as a negative balance does;
    // infinity becomes kMostBalance.
    if (stored >= 0 && stored <= kMostBalance) return stored;
    ReportBadValue(SaveKeywords::Currency.key, fmt::format("a balance of {} is outside 0 to {}", stored, kMostBalance));
    return stored > kMostBalance ? kMostBalance : 0;
}

void Currency::AddCurrency(float amount) {
    const float added = multiplier * amount;
    // Both tests come before the event, so a refused amount is not announced. With a multiplier of
    // 2, an amount of 5 adds 10.
    if (IsRefused(added) || IsRefused(currentCurrency + added)) return;
    Bus().Fire(GameEvents::OnCurrencyChangedBy{added});
    SetCurrency(currentCurrency + added);
}

void Currency::SetCurrency(float value) {
    if (IsRefused(value)) return;
    const float old = std::exchange(currentCurrency, value);
    RaiseCurrencyEvent(value - old);
    SaveKeywords::Currency.Set(currentCurrency);  // A listener may have changed it again.
}

void Currency::ResetCurrency() {
    // Listeners hear the change first: a balance of 30 announces -30, then the reset.
    SetCurrency(0);
    Bus().Fire<GameEvents::OnCurrencyReset>();
}

void Currency::RaiseCurrencyEvent(float change) const {
    Bus().Fire(GameEvents::OnCurrencyChange{change, currentCurrency});
}

}  // namespace vorrkal
