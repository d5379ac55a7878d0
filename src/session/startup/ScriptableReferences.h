#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Starts the shared data assets once per run. The assets themselves are services of the application, reached
/// through their own `Instance()`.
class ScriptableReferences : public Component {
public:
    /// Null before `Initialize`.
    static ScriptableReferences* Instance();

    /// The first registry becomes the instance and is kept; a later one destroys its object.
    void Initialize();
};

}  // namespace vorrkal
