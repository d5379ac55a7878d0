/*
 * Gives callers the coin flight registered in the shared instance slot.
 */
#include "session/hub/IncomeDisplay.h"

#include "foundation/Singleton.h"

namespace vorrkal {

ICoinFlight* ICoinFlight::Instance() { return InstanceSlot<ICoinFlight>().Get(); }

}  // namespace vorrkal
