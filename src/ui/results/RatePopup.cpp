/*
 * Opens a rating popup when the no-new-skin notice arrives after a win and enough levels have been
 * passed. A stored flag limits it across sessions, and `isRequested` covers the time between
 * asking for the popup and showing it. Both buttons hide it, the rate button after opening the
 * store page.
 */
#include "ui/results/RatePopup.h"

#include "engine/Core.h"
#include "engine/storage/Prefs.h"
#include "engine/window/Desktop.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

namespace {

constexpr PrefInt kRateUsed{"rate_use_used"};

}  // namespace

void RatePopup::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    rateButton->onClick.Subscribe(this, [this] { OnRateButtonClicked(); });
    laterButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<GameEvents::OnSkinNotAvailable>(this, [this] { OnSkinNotAvailable(); });
}

void RatePopup::OnSkinNotAvailable() {
    const int levelsPassed = LevelSystem::GetLevelIndex() - 1;
    if (!GameStatusHandler::Instance()->Outcome().IsWon() || levelsPassed < RemoteValues::GetRateUsLevel()) return;
    // The notice may come again while the popup is still waiting its turn.
    if (kRateUsed.Get() == 0 && !std::exchange(isRequested, true))
        uiManager->ShowPopup<RatePopup>(OpenType::forced_open);
}

void RatePopup::OnShown() {
    TamberPopupPanel::OnShown();
    // Set on showing, not on asking, so a popup that didn't get its turn can still be offered in a
    // later session.
    kRateUsed.Set(1);
}

void RatePopup::OnRateButtonClicked() {
    Desktop::Instance().OpenPage(App().Setting("VORRKAL_STORE_URL"));
    HidePopup();
}

}  // namespace vorrkal
