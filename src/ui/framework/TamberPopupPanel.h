#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"
#include "ui/framework/OpenType.h"

namespace vorrkal {

class PopupPanelController;
class UIManager;

/// A popup that is opened by key and waits its turn; each declares its class name as `kKey`, for `PopupKey::Of`. A tap
/// on the background may close it at any time, without any of its buttons: whatever must happen afterwards belongs in
/// `OnHide`, or in `Owe`.
class TamberPopupPanel : public Component {
public:
    bool IsAutoEventActive = false;  ///< Notes the open type among the parameters when it is shown.

    /// Runs while the popup is still hidden: subscribe here.
    virtual void Initialize(UIManager& manager, PopupPanelController& controller);
    virtual void OnDestroyPanel() {}
    /// To refuse, call `HidePopup` in place of this, or from `OnShown`.
    virtual void Show(OpenType type, OpenParameters parameters);
    /// For the controller. A popup closes itself with `HidePopup`, so that the queue moves on.
    void Hide();

    /// Closes this popup, if it is the one on screen, and lets the next one show.
    void HidePopup();

protected:
    /// Overrides call this first.
    virtual void OnShown();
    /// Not called while the scene unloads.
    virtual void OnHide() {}
    /// Runs once, after `OnHide`, however the popup is next closed; never while the scene unloads. It may be empty.
    void Owe(std::function<void()> action);

    Ref<UIManager> uiManager;
    Ref<PopupPanelController> popupPanelController;
    OpenType openType = OpenType::self_open;
    OpenParameters openParameters;

private:
    void OnEnable() final;
    void OnDisable() final;
    void SendShownEvent() { openParameters["open_type"] = NameOf(openType); }

    Subject<> owed;
};

}  // namespace vorrkal
