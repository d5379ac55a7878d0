#pragma once

#include "engine/Core.h"
#include "foundation/events/TamberAction.h"
#include "ui/framework/OpenType.h"

namespace vorrkal {

class PopupPanelController;
class SpecialLevelPanelController;
class TamberPanelController;
class TamberPopupPanel;

/// The root of the game scene's interface, through which the rest of the game opens screens.
class UIManager : public Component {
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

    /// Once, as the scene is created. It initialises the panel controllers and every popup.
    void Initialize();

    /// The key is the popup's class name.
    void ShowPopup(std::string_view key, OpenType openType, OpenParameters parameters = {});
    /// Null for an unknown key.
    TamberPopupPanel* GetPopupPanel(std::string_view key) const;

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
    void OnStart() override;
    void OnDestroy() override;
    Routine BlockInput(float seconds, std::function<void()> onComplete);
};

}  // namespace vorrkal
