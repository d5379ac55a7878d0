/*
 * Hands a panel its manager and controller, and turns the disabling of its object into `OnHide`,
 * except during unloading.
 */
#include "ui/framework/TamberPanel.h"

#include "ui/framework/TamberPanelController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

void TamberPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    uiManager = manager;
    panelController = controller;
}

void TamberPanel::OnDisable() {
    if (!Scene::Current().IsUnloading()) OnHide();
}

}  // namespace vorrkal
