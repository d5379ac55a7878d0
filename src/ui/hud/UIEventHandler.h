#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ForceUpgradeViewer;
class TutorialPanel;
class UpgradeRewardPanel;

/// Turns the game's bus records into the notices that the scene wires to its screens, and picks the prompt with which a
/// level begins.
class UIEventHandler : public Component {
public:
    Ref<ForceUpgradeViewer> forceUpgradeViewer;
    Ref<UpgradeRewardPanel> upgradeRewardPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<GameObject> upgradeElements;

    Subject<> onAwake, onFirstLogin, onNotFirstLogin, onLevelLoaded, onStart, onLost, onRevive, onNotRevive;
    Subject<> onSkinAvailable;  ///< For the older shop only.
    Subject<> onSkinNotAvailable, onShopPanelEnabled, onShopPanelDisabled, onTamberInit;

    /// As the scene starts: tells the game's very first start from a later one.
    void HandleLogin();
    /// Says on the bus that no new skin is to be had; `onSkinNotAvailable` follows from the record, as for every
    /// raiser.
    void OnNewSkinNotAvailable();

private:
    void OnCreate() override;
    void ShowUpgradeElements();
    /// Passes the record on as the notice.
    template <class Record>
    void Relay(Subject<>& notice);
    void ChoosePrompt();
};

}  // namespace vorrkal
