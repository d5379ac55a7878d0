#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The root of a level that comes as a scene of its own, instead of being built from level data.
class LevelRoot : public Component {
public:
    Subject<> onLoaded;
    void Load() { onLoaded.Emit(); }
};

}  // namespace vorrkal
