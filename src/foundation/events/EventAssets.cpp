/*
 * Hands out the one `EventAssets` that the application keeps as a service.
 */
#include "foundation/events/EventAssets.h"

#include "engine/core/Application.h"

namespace vorrkal {

EventAssets& Signals() { return App().Service<EventAssets>(); }

}  // namespace vorrkal
