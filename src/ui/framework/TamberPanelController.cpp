/*
 * Keeps one panel active, notes how it was opened, and hides it before another takes its place.
 */
#include "ui/framework/TamberPanelController.h"

#include "ui/framework/UIManager.h"

namespace vorrkal {

void TamberPanelController::Initialize(UIManager& manager, int activeIndex) {
    uiManager = manager;
    // `at` throws on an index outside the list, so there must be a panel at `activeIndex`.
    activePanel = panels.at(size_t(activeIndex));
    activePanel->Initialize(manager, *this);
}

void TamberPanelController::OnDestroyPanel() {
    for (const auto& panel : panels) panel->OnDestroyPanel();
}

void TamberPanelController::ShowPanel(OpenType openType) {
    OpeningSource = openType;
    activePanel->Show();
}

void TamberPanelController::ShowPanel(TamberPanel& panel, OpenType openType) {
    if (activePanel) HidePanel();
    OpeningSource = openType;
    activePanel = panel;
    panel.Show();
}

TamberPanel* TamberPanelController::GetPanel(int index) const {
    // A negative index becomes a huge unsigned number, and so gives null too.
    return size_t(index) < panels.size() ? panels[size_t(index)].Get() : nullptr;
}

TamberPanel* TamberPanelController::GetPanel(const std::type_info& type) const {
    for (const auto& entry : panels) {
        TamberPanel* panel = entry.Get();
        // This exact match is what lets the template `GetPanel` cast without a check.
        if (panel && typeid(*panel) == type) return panel;
    }
    return nullptr;
}

}  // namespace vorrkal
