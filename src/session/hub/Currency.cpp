#include "session/hub/Currency.h"

#include <utility>

#include "engine/core/Application.h"
#include "foundation/events/EventAssets.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {

Currency& Currency::Instance() { return App().Service<Currency>(); }

void Currency::AddCurrency(float amount) {
    Signals().onCurrencyChangedBy.Raise(multiplier * amount);
    SetCurrency(currentCurrency + multiplier * amount);
}

void Currency::SetCurrency(float value) {
    const float old = std::exchange(currentCurrency, value);
    RaiseCurrencyEvent();
    Bus().Fire(GameEvents::OnCurrencyChange{value - old, value});
    SaveKeywords::Currency.Set(currentCurrency);  // A listener may have changed it again.
}

void Currency::ResetCurrency() {
    SetCurrency(0);
    Signals().onCurrencyReset.Raise();
}

void Currency::RaiseCurrencyEvent() const { Signals().onCurrencyChanged.Raise(float(currentCurrency)); }

}  // namespace vorrkal
