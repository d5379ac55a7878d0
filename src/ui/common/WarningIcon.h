#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A mark that wiggles for attention.
class WarningIcon : public Component {
public:
    void ControlIcon(bool isActive);

private:
    Tween wiggle;
};

}  // namespace vorrkal
