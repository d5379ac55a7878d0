/*
 * Passes bus events on to this object's own notices, some of them only when the event's record
 * asks for a screen. It also keeps the upgrade buttons visible outside puzzle levels, tells a
 * first login from later ones, and picks one prompt once the upgrade values are loaded.
 */
#include "ui/hud/UIEventHandler.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "session/levels/ChallengeLevelController.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/upgrades/ForceUpgradeViewer.h"
#include "ui/upgrades/UpgradeRewardPanel.h"

namespace vorrkal {

void UIEventHandler::OnCreate() {
    onAwake.Emit();
    ShowUpgradeElements();

    using E = GameEvents;
    Relay<E::OnLevelLoaded>(onLevelLoaded);
    Relay<E::OnGameStarted>(onStart);
    Relay<E::OnGameLost>(onLost);
    Relay<E::OnGameRevive>(onRevive);
    Bus().Subscribe<E::OnGameNotRevived>(this, [this](const E::OnGameNotRevived& loss) {
        if (loss.ShowsFailScreen) onNotRevive.Emit();
    });
    Relay<E::OnShopEnabled>(onShopPanelEnabled);
    Relay<E::OnTamberInitialized>(onTamberInit);

    Bus().Subscribe<E::OnOldShopSkinAvailable>(this, [this](const E::OnOldShopSkinAvailable& offer) {
        if (offer.ShowsPanel) onSkinAvailable.Emit();
    });
    Relay<E::OnSkinNotAvailable>(onSkinNotAvailable);
    Bus().Subscribe<E::OnShopPanelDisabled>(this, [this] {
        ShowUpgradeElements();
        onShopPanelDisabled.Emit();
    });
    Bus().Subscribe<E::OnUpgradeValuesLoaded>(this, [this] { ChoosePrompt(); });
}

template <class Record>
void UIEventHandler::Relay(Subject<>& notice) {
    // The notice is captured by reference, so it must outlive the subscription.
    Bus().Subscribe<Record>(this, [&notice] { notice.Emit(); });
}

// Comes back through the relay set up in OnCreate, which emits onSkinNotAvailable.
void UIEventHandler::OnNewSkinNotAvailable() { Bus().Fire<GameEvents::OnSkinNotAvailable>(); }

void UIEventHandler::HandleLogin() {
    constexpr PrefInt kFirstLogin{"_first_login"};
    // A later login while a challenge level is loading takes neither branch, so no notice goes
    // out.
    if (kFirstLogin.Get() == 0) {
        // Stored before the notices, so a listener that calls HandleLogin again does not repeat
        // the first login.
        kFirstLogin.Set(1);
        onFirstLogin.Emit();
        Bus().Fire<GameEvents::OnFirstLogin>();
    } else if (!ChallengeLevelController::Instance()->IsLoadingChallangeLevel()) {
        ShowUpgradeElements();
        onNotFirstLogin.Emit();
    }
}

void UIEventHandler::ShowUpgradeElements() {
    // Only ever switches the buttons on; for a puzzle level their state is left alone.
    if (!ChallengeLevelController::Instance()->IsLoadingPuzzleLevel()) upgradeElements->SetActive(true);
}

// The first prompt that applies wins, in the order lesson, reward popup, forced upgrade; the
// throwing hint appears only when none of them does.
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
