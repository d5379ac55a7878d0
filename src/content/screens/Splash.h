#pragma once

#include "content/ui/Kit.h"

namespace vorrkal {

/// The game's name amid a burst of balls, over the whole parent. Returns the turning sign that says it is loading.
GameObject& AddSplash(kit::Parent parent);

}  // namespace vorrkal
