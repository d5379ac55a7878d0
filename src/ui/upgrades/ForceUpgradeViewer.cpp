/*
 * Leads the player to one upgrade: the screen darkens, other input is hidden, the other upgrade
 * buttons are locked, and a hand follows the button that is left. A click on that button undoes
 * all this, while the start of a level only hides the background and the hand. A saved count, a
 * session count and the levels passed since the last upgrade limit how often it is due.
 */
#include "ui/upgrades/ForceUpgradeViewer.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteHandler.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/LevelSystem.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/UpgradePanel.h"

namespace vorrkal {
namespace {

constexpr PrefInt kLastUpgradeLevel{"last_upgrade_purchased_level"};
constexpr PrefInt kUsedCount{"force_upgrade_used_count"};

std::vector<UpgradeType> AffordableTypes() {
    std::vector<UpgradeType> types = UpgradePanel::EnabledTypes();
    std::erase_if(types, std::not_fn(UpgradePanel::IsAffordable));
    return types;
}

}  // namespace

void ForceUpgradeViewer::UpdateLastUpgradePurchasedLevel() { kLastUpgradeLevel.Set(LevelSystem::GetLevelIndex()); }

void ForceUpgradeViewer::OnCreate() {
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { Hide(); });
}

// With a period of 3 and the last upgrade at level index 4, this turns true at index 7, provided
// that an upgrade is affordable and neither limit is reached. A period of 0 or less turns it off.
bool ForceUpgradeViewer::ForceUpgradeIsUsable() const {
    const int period = RemoteValues::GetForcedUpgradePerLevel();
    return kUsedCount.Get() < RemoteValues::ForceUpgradeShowLimit() && period > 0 &&
           ClampedSubtract(LevelSystem::GetLevelIndex(), kLastUpgradeLevel.Get()) >= period &&
           !AffordableTypes().empty() &&
           RemoteHandler::Instance().forceUpgradeShownCount < RemoteValues::GetForceUpgradeSessionLimit();
}

void ForceUpgradeViewer::Show() {
    log::Info("shown count force upgrade: " + std::to_string(++RemoteHandler::Instance().forceUpgradeShownCount));
    const std::vector<UpgradeType> candidates = AffordableTypes();
    if (candidates.empty()) return;
    ShowOn(Random().Pick(candidates));
    kUsedCount.Set(ClampedAdd(kUsedCount.Get(), 1));
}

void ForceUpgradeViewer::ShowOn(UpgradeType forced) {
    UpgradeButton& button = upgradePanel->ButtonOf(forced);
    SetShown(true);
    tutorialPanel->HideInput();
    // Comes before ForceShowButton, whose refresh would draw a button that is not clickable as
    // locked.
    button.EnableClick();
    upgradePanel->ForceShowButton(forced);
    // Comes after ForceShowButton, whose refresh could otherwise unlock these again.
    for (const UpgradeType other : UpgradePanel::EnabledTypes()) {
        if (other == forced) continue;
        upgradePanel->ForceHideButton(other);
        upgradePanel->ButtonOf(other).DisableClick();
    }
    purchase = button.OnClicked.Subscribe(this, [this] { OnBought(); });
    pointing = EveryLateFrame().Subscribe({this, button},
                                          [this, &button] { handIcon->SetPosition(button.transform.Position()); });
}

void ForceUpgradeViewer::OnBought() {
    Hide();
    tutorialPanel->ShowInput();
    // SetLock reads the clickable flags, so they are restored before the refresh; otherwise the
    // buttons would stay locked.
    for (const UpgradeType type : UpgradePanel::EnabledTypes()) upgradePanel->ButtonOf(type).EnableClick();
    upgradePanel->CheckStatusUpgrades();
}

void ForceUpgradeViewer::SetShown(bool isShown) {
    // Ended when showing as well as when hiding, so that showing twice leaves one subscription of
    // each kind.
    purchase.End();
    pointing.End();
    background->SetActive(isShown);
    handIcon->gameObject.SetActive(isShown);
}

}  // namespace vorrkal
