#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class TamberPanelController;
class UIManager;

/// A full screen that a TamberPanelController switches.
class TamberPanel : public Component {
public:
    /// Runs while the panel is still hidden: subscribe here.
    virtual void Initialize(UIManager& manager, TamberPanelController& controller);
    virtual void OnDestroyPanel() {}

    void Show() { gameObject.SetActive(true); }
    void Hide() { gameObject.SetActive(false); }

protected:
    virtual void OnShown() {}
    /// Not called while the scene unloads.
    virtual void OnHide() {}

    Ref<UIManager> uiManager;
    Ref<TamberPanelController> panelController;

private:
    void OnEnable() final { OnShown(); }
    void OnDisable() final;
};

}  // namespace vorrkal
