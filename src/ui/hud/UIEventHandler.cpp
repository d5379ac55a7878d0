#include "ui/hud/UIEventHandler.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/EventAssets.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/ChallengeLevelController.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/upgrades/ForceUpgradeViewer.h"
#include "ui/upgrades/UpgradeRewardPanel.h"

namespace vorrkal {

void UIEventHandler::OnCreate() {
    onAwake.Emit();
    ShowUpgradeElements();

    EventAssets& signals = Signals();
    const std::pair<VoidGameEvent*, Subject<>*> relays[] = {{&signals.onNextLevelLoaded, &onLevelLoaded},
                                                            {&signals.onGameStarted, &onStart},
                                                            {&signals.onGameLost, &onLost},
                                                            {&signals.onGameRevive, &onRevive},
                                                            {&signals.onGameNotRevived, &onNotRevive},
                                                            {&signals.onShopEnabled, &onShopPanelEnabled},
                                                            {&signals.onTamberInitialized, &onTamberInit}};
    for (const auto& relay : relays) relay.first->Subscribe(this, [notice = relay.second] { notice->Emit(); });

    signals.onNewSkinAvailable.Subscribe(this, [this] {
        if (!RemoteValues::NewShopActive()) onSkinAvailable.Emit();
    });
    signals.onNewSkinNotAvailable.Subscribe(this, [this] { OnNewSkinNotAvailable(); });
    signals.onShopPanelDisabled.Subscribe(this, [this] {
        ShowUpgradeElements();
        onShopPanelDisabled.Emit();
    });
    signals.onUpgradeValuesLoaded.Subscribe(this, [this] { ChoosePrompt(); });
}

void UIEventHandler::HandleLogin() {
    constexpr PrefInt kFirstLogin{"_first_login"};
    if (kFirstLogin.Get() == 0) {
        kFirstLogin.Set(1);
        onFirstLogin.Emit();
        Bus().Fire<GameEvents::OnFirstLogin>();
    } else if (!ChallengeLevelController::Instance()->IsLoadingChallangeLevel()) {
        ShowUpgradeElements();
        onNotFirstLogin.Emit();
    }
}

void UIEventHandler::ShowUpgradeElements() {
    if (!ChallengeLevelController::Instance()->IsLoadingPuzzleLevel()) upgradeElements->SetActive(true);
}

void UIEventHandler::OnNewSkinNotAvailable() {
    Bus().Fire<GameEvents::OnSkinNotAvailable>();
    onSkinNotAvailable.Emit();
}

void UIEventHandler::ChoosePrompt() {
    // Only a press on an upgrade button ends the overlay, so without the buttons it would be a dead end.
    const bool canBuy = upgradeElements->IsActive();
    if (canBuy && tutorialPanel->UpgradeTutorialIsUsable()) return tutorialPanel->ShowTutorial();
    if (upgradeRewardPanel->UpgradeRewardIsUsable())
        return UIManager::Instance()->ShowPopup<UpgradeRewardPanel>(OpenType::forced_open);
    if (canBuy && forceUpgradeViewer->ForceUpgradeIsUsable()) return forceUpgradeViewer->Show();
    tutorialPanel->ShowInput();
}

}  // namespace vorrkal
