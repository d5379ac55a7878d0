#pragma once

#include "engine/Core.h"
#include "foundation/events/TamberAction.h"
#include "session/hub/IScreens.h"
#include "ui/framework/OpenType.h"
#include "ui/framework/PopupKey.h"

namespace vorrkal {

class PopupPanelController;
class SpecialLevelPanelController;
class TamberPanelController;
class TamberPopupPanel;

/// The root of the game scene's interface, through which the rest of the game opens screens.
class UIManager : public Component, public IScreens {
public:
    /// Null until the session has initialised it.
    static UIManager* Instance();
    /// Raised after each of the panel-showing calls.
    static TamberAction<>& OnPanelChanged();

    Ref<TamberPanelController> mainPanelController;
    /// A scene may lack these three; their panels are then not shown.
    Ref<TamberPanelController> shopPanelController;
    Ref<SpecialLevelPanelController> challengeLevelPanelController, bossLevelPanelController;
    Ref<PopupPanelController> popupPanelController;
    Ref<GameObject> inputBlocker;
    /// The offer popups due as the level starts, which it opens in that order. Asked once; a scene may lack it.
    std::function<std::vector<PopupKey>()> levelStartOffers;

    /// Once, as the scene is created. It initialises the panel controllers and every popup.
    void Initialize() override;

    /// Queues that popup. One that the scene lacks, such as an unbuilt one, is logged and skipped.
    template <PopupClass Popup>
    void ShowPopup(OpenType openType, OpenParameters parameters = {}) {
        ShowPopup(PopupKey::Of<Popup>(), openType, std::move(parameters));
    }
    void ShowPopup(PopupKey key, OpenType openType, OpenParameters parameters = {});
    /// Reaches a popup without opening it. Null when the scene lacks it.
    template <std::derived_from<TamberPopupPanel> Popup>
    Popup* GetPopupPanel() const {
        return dynamic_cast<Popup*>(GetPopupPanel(PopupKey::Of<Popup>()));
    }

    void ShowShopPanel();
    void ShowMainPanel();
    void ShowChallengeLevelPanel();
    void ShowChallengeLevelInGamePanel();
    void ShowChallengeLevelSuccessPanel();
    void ShowChallengeLevelFailPanel();
    void ShowBossLevelInGamePanel();
    void ShowBossLevelSuccessPanel();
    void ShowBossLevelFailPanel();

    /// Keeps fingers off everything for that much game time.
    void StartInputBlocker(float seconds, std::function<void()> onComplete = {});

private:
    TamberPopupPanel* GetPopupPanel(PopupKey key) const;
    void OnStart() override;
    void OnDestroy() override;
    Routine BlockInput(float seconds, std::function<void()> onComplete);
};

}  // namespace vorrkal
