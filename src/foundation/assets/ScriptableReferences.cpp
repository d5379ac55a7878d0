/*
 * Publishes the first initialised registry through the instance slot of its type, for every later
 * lookup.
 */
#include "foundation/assets/ScriptableReferences.h"

#include "foundation/Singleton.h"

namespace vorrkal {

ScriptableReferences* ScriptableReferences::Instance() { return InstanceSlot<ScriptableReferences>().Get(); }

void ScriptableReferences::Initialize() { KeepFirstInstance(*this); }

}  // namespace vorrkal
