/*
 * Gathers a small JSON picture of the game from the analytics facts, the ball container and the
 * popup controller.
 */
#include "playtest/GameState.h"

#include "services/analytics/GameFacts.h"
#include "session/balls/BallContainer.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal::playtest {
namespace {

int LiveBalls() {
    // Empty entries are left out, so this can be less than the list's size.
    return int(std::ranges::count_if(BallContainer::Instance().Balls(), [](auto& ball) { return bool(ball); }));
}

Json OpenPopup() {
    const UIManager* ui = UIManager::Instance();
    // A missing UI manager reads the same as no open popup.
    const std::string key = ui ? ui->popupPanelController->ActivePopupKey() : "";
    return key.empty() ? Json() : Json::From(key);
}

}  // namespace

Json GameState() {
    Json state = Json::Object();
    state.Set("level", facts::ShownLevel()).Set("level_id", facts::LevelId()).Set("currency", facts::Balance());
    return state.Set("balls", LiveBalls()).Set("popup", OpenPopup());
}

}  // namespace vorrkal::playtest
