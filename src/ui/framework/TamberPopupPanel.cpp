/*
 * Showing and hiding switch the object on and off, and the enable and disable callbacks then run
 * the hooks and whatever is owed.
 */
#include "ui/framework/TamberPopupPanel.h"

#include "foundation/log/TamberLogger.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

void TamberPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    uiManager = manager;
    popupPanelController = controller;
}

void TamberPopupPanel::Show(OpenType type, OpenParameters parameters) {
    // Stored before the object is activated, since `OnEnable` and `OnShown` read them.
    openType = type;
    openParameters = std::move(parameters);
    gameObject.SetActive(true);
}

void TamberPopupPanel::Hide() {
    // `OnHide` and owed actions run after this, so they find no parameters.
    openParameters.clear();
    gameObject.SetActive(false);
}

void TamberPopupPanel::HidePopup() {
    // Without this test, a popup still waiting in the queue would close the one on screen.
    if (popupPanelController->ActivePopup() == this) popupPanelController->HidePopup();
}

void TamberPopupPanel::OnShown() { TamberLogger::SpecialLog(NameOf(openType), LogEnvironment::Development); }

void TamberPopupPanel::Owe(std::function<void()> action) {
    if (action) owed.SubscribeOnce(this, std::move(action));
}

void TamberPopupPanel::OnEnable() {
    if (IsAutoEventActive) SendShownEvent();
    OnShown();
}

void TamberPopupPanel::OnDisable() {
    if (Scene::Current().IsUnloading()) return;
    // What these come to owe belongs to the popup's next showing.
    Subject<> due = std::exchange(owed, {});
    OnHide();
    due.Emit();
}

}  // namespace vorrkal
