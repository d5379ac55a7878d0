/*
 * Places and shows the throwing hint, and tells whether the one-time upgrade lesson is due.
 * Creation picks one of two hint layouts for ShowInput and HideInput, while the position changes
 * apply to the old layout whichever was picked.
 */
#include "ui/hud/TutorialPanel.h"

#include "foundation/events/GameEvents.h"
#include "foundation/util/UiExtensions.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelFunnelController.h"
#include "ui/hud/StartPanel.h"
#include "ui/upgrades/ForceUpgradeViewer.h"

namespace vorrkal {
namespace {

constexpr PrefInt kUpgradeTutorial{"upgrade_tutorial"};
constexpr float kFirstLoginY = 300, kWithBoostersY = 840, kAboveBoosterRow = 250;

}  // namespace

void TutorialPanel::OnCreate() {
    Bus().Subscribe<GameEvents::OnLevelStarted>(this, [this] { gameObject.SetActive(false); });
    Bus().Subscribe<GameEvents::OnFirstLogin>(this, [this] { PlaceOldInput(kFirstLoginY, true); });
    Bus().Subscribe<GameEvents::OnPuzzleLevelLoaded>(this, &TutorialPanel::OnPuzzleLevelLoaded);
    // Nothing else sets this, and ShowInput and HideInput use it unchecked, so neither may be
    // called before OnCreate.
    inputContent = RemoteValues::DirectionUpgradeIsEnabled() ? newInputContent : oldInputContent;
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { HideInput(); });
    if (ConfigVars::Instance().CollectableBoostersActive()) PlaceOldInput(kWithBoostersY, false);
}

void TutorialPanel::PlaceOldInput(float y, bool explains) {
    oldInputContent->SetAnchoredY(y);
    oldInputContent->transform.Child(1).gameObject.SetActive(explains);
}

void TutorialPanel::OnPuzzleLevelLoaded() {
    if (!ChallengeLevelController::Instance()->IsLoadingPuzzleLevel()) return;
    // StartPanel must already exist here. The hint goes 250 above the converted row position, so a
    // row at y 100 puts it at 350.
    const Vec2 row = Extensions::SwitchToRectTransform(*StartPanel::Instance()->BoostersParentRect, *oldInputContent);
    oldInputContent->SetAnchoredPosition(row + Vec2{0, kAboveBoosterRow});
}

bool TutorialPanel::UpgradeTutorialIsUsable() const {
    return LevelFunnelController::VirtualLevelIndex() == 1 && kUpgradeTutorial.Get() == 0;
}

void TutorialPanel::ShowTutorial() {
    // Stored as the lesson opens, not as it ends, so one that is broken off is not offered again.
    kUpgradeTutorial.Set(1);
    forceUpgradeViewer->ShowCount();
}

}  // namespace vorrkal
