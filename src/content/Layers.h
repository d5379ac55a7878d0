#pragma once

#include "session/Layers.h"

namespace vorrkal {

/// Names the layers, and tells the physics which of them meet.
void InstallLayers();

}  // namespace vorrkal
