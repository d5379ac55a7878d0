#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class WarningIcon;

/// The look of the start screen's way into the shop, whose buttons the recipe wires. It warns while the balance would
/// buy a skin an upgrade.
class MainPanelShopButton : public Component {
public:
    Ref<GameObject> newContent;
    Ref<GameObject> oldContent;  ///< A scene without the older shop lacks it, and then shows no button for that shop.
    Ref<WarningIcon> warningIcon;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void RefreshWarning();
};

}  // namespace vorrkal
