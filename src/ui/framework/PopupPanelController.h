#pragma once

#include <deque>

#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

struct PopupPanelData {
    std::string PopupKey;  ///< The popup's class name.
    Ref<TamberPopupPanel> PopupPanel;
};

/// Shows popups one at a time, in the order they were asked for, over a shared background.
class PopupPanelController : public Component {
public:
    Ref<GameObject> popupBackground;  ///< Its Button closes the popup.
    std::vector<PopupPanelData> popupPanelDatas;

    void Initialize(UIManager& manager);
    /// An unknown key only warns.
    void ShowPopup(std::string_view key, OpenType openType, OpenParameters parameters = {});
    /// Closes whichever popup is on screen, and shows the next.
    void HidePopup();
    void HideBackground() { popupBackground->SetActive(false); }

    /// Null for an unknown key.
    TamberPopupPanel* GetPopupPanel(std::string_view key) const;
    TamberPopupPanel* ActivePopup() const { return activePopupPanel.Get(); }
    /// How many requests for that popup are waiting their turn.
    size_t QueuedCount(const TamberPopupPanel& popup) const;
    /// Empty while no popup is on screen.
    std::string ActivePopupKey() const;

private:
    struct PanelOpenData {
        Ref<TamberPopupPanel> popup;
        OpenType openType;
        OpenParameters parameters;
    };

    void OnDestroy() override;
    void ShowNext();

    std::deque<PanelOpenData> popupQueue;
    Ref<TamberPopupPanel> activePopupPanel;
    bool isHiding = false;
};

}  // namespace vorrkal
