#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

// How the screens show the money that a level earns, so that the session need not know them. Each is only a show:
// the callers add the currency themselves. The HUD's components fill the slots as they come up.

/// Coins that fly from the world to the balance.
class ICoinFlight {
public:
    /// Null outside the game scene.
    static ICoinFlight* Instance();

    virtual void AddCurrency(Vec3 worldPosition, int amount) = 0;

protected:
    ~ICoinFlight() = default;
};

/// Texts that float up from whatever earns currency.
class IIncomeTexts {
public:
    /// Null until the HUD has started.
    static IIncomeTexts* Instance();

    /// "+1.25", one unit above the target.
    virtual void SpawnIncome(const Transform& target, float amount) = 0;

protected:
    ~IIncomeTexts() = default;
};

}  // namespace vorrkal
