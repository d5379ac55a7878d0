/*
 * Requests wait in one queue, and the front one is taken as soon as no popup is active. Closing,
 * from the background's Button or from the popup itself, goes through `HidePopup`, which hides the
 * active popup and then shows the next request or, with none left, hides the background.
 */
#include "ui/framework/PopupPanelController.h"

#include "engine/canvas/Button.h"
#include "foundation/log/TamberLogger.h"

namespace vorrkal {

void PopupPanelController::Initialize(UIManager& manager) {
    popupBackground->Get<Button>().onClick.Subscribe(this, [this] { HidePopup(); });
    for (const PopupPanelData& row : popupPanelDatas) row.PopupPanel->Initialize(manager, *this);
}

void PopupPanelController::OnDestroy() {
    for (const PopupPanelData& row : popupPanelDatas) {
        if (row.PopupPanel) row.PopupPanel->OnDestroyPanel();
    }
}

void PopupPanelController::ShowPopup(PopupKey key, OpenType openType, OpenParameters parameters) {
    TamberPopupPanel* popup = GetPopupPanel(key);
    if (!popup) return TamberLogger::WarningLog("Not a valid popup key!!", LogEnvironment::Development);
    popupQueue.push_back({popup, openType, std::move(parameters)});
    if (activePopupPanel) return;
    popupBackground->SetActive(true);
    ShowNext();
}

void PopupPanelController::HidePopup() {
    // A continuation that closes its popup once more would otherwise take the next one with it.
    if (std::exchange(isHiding, true)) return;
    if (activePopupPanel) activePopupPanel->Hide();
    isHiding = false;
    // Cleared only after the hide, so that a popup requested from `OnHide` or by an owed action is
    // queued behind this one, and `ShowNext` below picks it up.
    activePopupPanel = nullptr;
    if (popupQueue.empty()) return HideBackground();
    ShowNext();
}

void PopupPanelController::ShowNext() {
    // Taken off the queue before it is shown, because a popup that refuses in `OnShown` calls
    // `HidePopup`, which may come back here.
    PanelOpenData next = std::move(popupQueue.front());
    popupQueue.pop_front();
    activePopupPanel = next.popup;
    if (next.popup) next.popup->Show(next.openType, std::move(next.parameters));
}

TamberPopupPanel* PopupPanelController::GetPopupPanel(PopupKey key) const {
    const auto row = std::ranges::find(popupPanelDatas, key, &PopupPanelData::Key);
    return row == popupPanelDatas.end() ? nullptr : row->PopupPanel.Get();
}

size_t PopupPanelController::QueuedCount(const TamberPopupPanel& popup) const {
    return size_t(
        std::ranges::count_if(popupQueue, [&](const auto& request) { return request.popup.Get() == &popup; }));
}

std::string PopupPanelController::ActivePopupKey() const {
    const auto row = std::ranges::find(popupPanelDatas, activePopupPanel, &PopupPanelData::PopupPanel);
    // Without the null check, no active popup would match a row whose panel is null.
    return activePopupPanel && row != popupPanelDatas.end() ? std::string(row->Key.Name()) : "";
}

}  // namespace vorrkal
