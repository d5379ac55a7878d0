/*
 * Switches the start screen's objects to suit the kind of level and drives the booster buttons
 * through their life. Each level setup first closes the shared objects, then sets the upgrade
 * elements and opens an in-game panel.
 */
#include "ui/hud/StartPanel.h"

#include "foundation/Singleton.h"
#include "services/remote/ConfigVars.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

StartPanel* StartPanel::Instance() { return InstanceSlot<StartPanel>().Get(); }

void StartPanel::OnCreate() {
    constexpr float kRightPanelAboveBoosters = 1423;
    // Set before the early return, so Instance() also works while collectable boosters are off.
    InstanceSlot<StartPanel>() = this;
    if (!ConfigVars::Instance().CollectableBoostersActive()) return;
    rightPanel->SetAnchoredY(kRightPanelAboveBoosters);
    for (const Ref<BoosterButton>& button : boosterButtons) button->OnAwake();
}

void StartPanel::OnStart() {
    if (!ConfigVars::Instance().CollectableBoostersActive()) return;
    for (const Ref<BoosterButton>& button : boosterButtons) button->Initialize();
}

void StartPanel::OnDestroy() {
    for (const Ref<BoosterButton>& button : boosterButtons) {
        // Teardown does not depend on the setting, so OnDestroyPanel must cope with a button that
        // was never set up here.
        if (button) button->OnDestroyPanel();
    }
}

void StartPanel::CloseObjects() {
    for (const auto& object : {levelText, shopButton, challengeLevelButton, progressBar, replayButton, comboMessage}) {
        if (object) object->SetActive(false);
    }
}

void StartPanel::SetForChallangeLevel() {
    CloseObjects();
    upgradeElements->SetActive(true);
    UIManager::Instance()->ShowChallengeLevelInGamePanel();
}

void StartPanel::SetForPuzzleLevel() {
    CloseObjects();
    // Puzzle levels use the challenge level's in-game panel but hide the upgrades.
    upgradeElements->SetActive(false);
    UIManager::Instance()->ShowChallengeLevelInGamePanel();
}

void StartPanel::SetForBossLevel() {
    CloseObjects();
    // Has to follow CloseObjects, which hides this button.
    replayButton->SetActive(true);
    upgradeElements->SetActive(false);
    UIManager::Instance()->ShowBossLevelInGamePanel();
}

}  // namespace vorrkal
