#pragma once

#include "foundation/Singleton.h"

namespace vorrkal {

/// How often two popups were shown in this run, which they compare with their remote session limits.
class RemoteHandler : public Component {
public:
    static RemoteHandler& Instance() { return InstanceOrCreate<RemoteHandler>("RemoteHandler"); }

    int upgradeRewardPopUpShownCount = 0;
    int forceUpgradeShownCount = 0;

private:
    void OnCreate() override { KeepFirstInstance(*this); }
};

}  // namespace vorrkal
