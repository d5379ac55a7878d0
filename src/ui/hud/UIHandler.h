#pragma once

#include "engine/Ui.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class CollectedBallUI;
class StartPanel;

/// Runs what is on screen before and during a level: the level number, the balance, the settings, the restart button.
/// Its object also carries the UIEventHandler.
class UIHandler : public Component {
public:
    Ref<GameObject> inGamePanel;  ///< Hidden at a win.
    Ref<StartPanel> startPanel;
    Ref<CollectedBallUI> collectedBallUI;
    Ref<Text> levelText, currencyText;
    Ref<Transform> windMessage;
    Ref<GameObject> restartRW;  ///< Says that a restart costs a rewarded ad.
    Ref<Button> settingButton, hapticButton, soundButton;
    /// A scene may lack these two.
    Ref<Button> challengeLevelButton;
    Ref<GameObject> adminPanelShowButton;

    /// For the scene to show the state of the three toggles.
    Subject<> onEnableSettings, onDisableSettings, onEnableHaptic, onDisableHaptic, onEnableSound, onDisableSound;

    void RaiseSettingsEvent() { SetSettingsOpen(!settingsIsEnabled); }
    void SetSettingsOpen(bool isOpen);
    void OnClickRestartLevel();
    void OnShopButtonClicked();
    void OnChallengeLevelButtonClicked();
    void OnPrivacyButtonClicked();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ListenToGame();
    void ListenToButtons();
    void UpdateLevelText();
    void UpdateCoinText();
    void RaiseSoundEvent();
    void RaiseHapticEvent();
    void ShowChallengeButton(bool isShown);
    void CheckPopUps();
    void OnReachedFinish();
    void RestartThroughInterstitial();

    AdFlow ads{this};
    Tween punchTween, windMessageTween;
    float shownBalance = 0;
    bool settingsIsEnabled = false;
};

}  // namespace vorrkal
