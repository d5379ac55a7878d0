#pragma once

#include <deque>

#include "ui/framework/PopupKey.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

struct PopupPanelData {
    PopupKey Key;
    Ref<TamberPopupPanel> PopupPanel;
};

/// Shows popups one at a time, in the order they were asked for, over a shared background.
class PopupPanelController : public Component {
public:
    Ref<GameObject> popupBackground;  ///< Its Button closes the popup.
    std::vector<PopupPanelData> popupPanelDatas;

    void Initialize(UIManager& manager);
    /// A key that is not listed, such as an unbuilt popup's, only warns.
    void ShowPopup(PopupKey key, OpenType openType, OpenParameters parameters = {});
    /// Closes whichever popup is on screen, and shows the next.
    void HidePopup();
    void HideBackground() { popupBackground->SetActive(false); }

    /// Null for a key that is not listed.
    TamberPopupPanel* GetPopupPanel(PopupKey key) const;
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
