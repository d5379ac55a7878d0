/*
 * Completes the rig by looking up the components on the road's and the thrower's objects, so both
 * references must be set before FindTheRest runs.
 */
#include "session/hub/RigReferences.h"

#include "session/camera/Follower.h"
#include "session/road/RoadHandler.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {

void RigReferences::FindTheRest() {
    roadHandler = road->gameObject.Get<vorrkal::RoadHandler>();
    follower = thrower->gameObject.Get<vorrkal::Follower>();
    movementController = thrower->gameObject.Get<vorrkal::MovementController>();
    indicatorHandler = thrower->gameObject.Get<vorrkal::IndicatorHandler>();
}

// Dereferences roadHandler, so it too needs FindTheRest first.
RoadMeshCreator& RigReferences::RoadMeshCreator() const { return *roadHandler; }

}  // namespace vorrkal
