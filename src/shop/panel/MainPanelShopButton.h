#pragma once

#include "engine/canvas/Button.h"
#include "foundation/Engine.h"

namespace vorrkal {

class UIHandler;
class WarningIcon;

/// The start screen's way into the shop. It warns while the balance would buy a skin an upgrade.
class MainPanelShopButton : public Component {
public:
    Ref<Button> button;
    Ref<GameObject> newContent;
    Ref<GameObject> oldContent;  ///< A scene without the older shop lacks it, and then shows no button for that shop.
    Ref<WarningIcon> warningIcon;
    Ref<UIHandler> uiHandler;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void RefreshWarning();
};

}  // namespace vorrkal
