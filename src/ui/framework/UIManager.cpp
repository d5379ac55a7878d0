/*
 * Passes the game's requests to the panel controllers and the popup controller. `Initialize` has
 * to come first, as it sets the instance and hands each controller its manager; `OnStart` then
 * queues the level's offers. The panel calls go through two helpers, which show the panel if its
 * controller exists and then invoke `OnPanelChanged`.
 */
#include "ui/framework/UIManager.h"

#include "foundation/Singleton.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/ChallengeLevelController.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/SpecialLevelPanelController.h"

namespace vorrkal {
namespace {

using Special = SpecialLevelPanelController;

void ShowActivePanel(TamberPanelController* controller) {
    if (controller) controller->ShowPanel(OpenType::self_open);
    UIManager::OnPanelChanged().Invoke();
}

// `show` points to a virtual method of the base, and a call through it still reaches the
// controller's own override.
void ShowSpecialPanel(const Ref<Special>& controller, void (Special::*show)()) {
    if (controller) ((*controller).*show)();
    UIManager::OnPanelChanged().Invoke();
}

}  // namespace

UIManager* UIManager::Instance() { return InstanceSlot<UIManager>().Get(); }

TamberAction<>& UIManager::OnPanelChanged() {
    // A type of its own keeps this action apart from another `TamberAction<>` looked up by type.
    struct PanelChanged : TamberAction<> {};
    return App().Service<PanelChanged>();
}

void UIManager::Initialize() {
    // Set before the controllers are initialised, so that their panels and popups can already use
    // `Instance`.
    InstanceSlot<UIManager>() = this;
    const auto initialize = [this](TamberPanelController* controller) {
        if (controller) controller->Initialize(*this, 0);
    };
    initialize(mainPanelController.Get());
    initialize(challengeLevelPanelController.Get());
    initialize(bossLevelPanelController.Get());
    popupPanelController->Initialize(*this);
    if (RemoteValues::NewShopActive()) initialize(shopPanelController.Get());
}

void UIManager::OnStart() {
    if (!levelStartOffers) return;
    // The first offer is shown if no popup is active, and the others wait behind it in order.
    for (const PopupKey key : levelStartOffers()) ShowPopup(key, OpenType::forced_open);
}

void UIManager::OnDestroy() {
    // The popup controller is not listed, because its own `OnDestroy` tells its popups.
    const Ref<TamberPanelController> controllers[] = {mainPanelController, challengeLevelPanelController,
                                                      shopPanelController, bossLevelPanelController};
    for (const auto& controller : controllers) {
        if (controller) controller->OnDestroyPanel();
    }
}

void UIManager::ShowPopup(PopupKey key, OpenType openType, OpenParameters parameters) {
    popupPanelController->ShowPopup(key, openType, std::move(parameters));
}

TamberPopupPanel* UIManager::GetPopupPanel(PopupKey key) const { return popupPanelController->GetPopupPanel(key); }

void UIManager::ShowShopPanel() { ShowActivePanel(shopPanelController.Get()); }

void UIManager::ShowMainPanel() { ShowActivePanel(mainPanelController.Get()); }

void UIManager::ShowChallengeLevelPanel() { ShowActivePanel(challengeLevelPanelController.Get()); }

void UIManager::ShowChallengeLevelInGamePanel() {
    ChallengeLevelController::Instance()->IsChallengeLevelEnded = true;
    ShowSpecialPanel(challengeLevelPanelController, &Special::ShowInGamePanel);
}

void UIManager::ShowChallengeLevelSuccessPanel() {
    ChallengeLevelController::Instance()->IsChallengeLevelEnded = true;
    ShowSpecialPanel(challengeLevelPanelController, &Special::ShowSuccessPanel);
}

void UIManager::ShowChallengeLevelFailPanel() {
    ShowSpecialPanel(challengeLevelPanelController, &Special::ShowFailPanel);
}

void UIManager::ShowBossLevelInGamePanel() { ShowSpecialPanel(bossLevelPanelController, &Special::ShowInGamePanel); }

void UIManager::ShowBossLevelSuccessPanel() { ShowSpecialPanel(bossLevelPanelController, &Special::ShowSuccessPanel); }

void UIManager::ShowBossLevelFailPanel() { ShowSpecialPanel(bossLevelPanelController, &Special::ShowFailPanel); }

void UIManager::StartInputBlocker(float seconds, std::function<void()> onComplete) {
    StartRoutine(BlockInput(seconds, std::move(onComplete)));
}

// Both parameters are taken by value, because the coroutine's frame keeps its own copies during
// the wait, while a reference could dangle.
Routine UIManager::BlockInput(float seconds, std::function<void()> onComplete) {
    inputBlocker->SetActive(true);
    co_await Seconds(seconds);
    // Unblocked before the callback, so that a callback which starts another block leaves the
    // blocker on.
    inputBlocker->SetActive(false);
    if (onComplete) onComplete();
}

}  // namespace vorrkal
