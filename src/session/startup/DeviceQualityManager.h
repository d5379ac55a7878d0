#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Chooses the render quality from the device's memory, and starts the debug console, each when remotely asked to.
class DeviceQualityManager : public Component {
public:
    /// 0 is the best; 1 serves devices with little memory.
    static int QualityLevel();
    static void SetQuality();

private:
    void OnCreate() override { SetQuality(); }
    void OnStart() override;
};

}  // namespace vorrkal
