#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Coins that fly from the world to the balance on the HUD, which lies above the session: only a show, since the
/// callers add the currency themselves. The HUD's component fills the slot as it comes up.
class ICoinFlight {
public:
    /// Null outside the game scene.
    static ICoinFlight* Instance();

    virtual void AddCurrency(Vec3 worldPosition, int amount) = 0;

protected:
    ~ICoinFlight() = default;
};

}  // namespace vorrkal
