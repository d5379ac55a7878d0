/*
 * Looks up the scene's level builder in the instance slot shared by its type.
 */
#include "session/levels/ILevelBuilder.h"

#include "foundation/Singleton.h"

namespace vorrkal {

ILevelBuilder* ILevelBuilder::Instance() { return InstanceSlot<ILevelBuilder>().Get(); }

}  // namespace vorrkal
