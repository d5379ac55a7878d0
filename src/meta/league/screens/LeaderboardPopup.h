#pragma once

#include "engine/canvas/Button.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

class LeaderboardLeageUI;

/// Slides the league's table in, and closes itself a while after a win. LeaderboardManager fills the table.
class LeaderboardPopup : public TamberPopupPanel {
public:
    using Action = std::function<void()>;
    static constexpr const char* kKey = "LeaderboardPopup";

    Ref<LeaderboardLeageUI> LeaderboardLeagueUI;
    Ref<Button> continueButton;
    /// While this is set, closing does not go on with the level: the popup comes back, and runs it.
    Action unfinished;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;
    void Open();
    /// Steps behind the popups that are waiting, and runs the action when it is back.
    void Reopen(Action onBack);

    /// The delay, in game seconds, counts from when the popup is on screen.
    void SetReadyAutoClose(float delay);
    void StopAutoClose();

private:
    void OnShown() override;
    void OnHide() override;
    void PlayAppearAnimation();
    void StartAutoClose();
    Routine CloseAfter(float delay);

    Action onShown;  ///< Runs once.
    Action onHide;   ///< Runs at every hide, until it is replaced.
    std::optional<float> armedDelay;
    RoutineHandle autoClose;
    Tween appearing;
};

}  // namespace vorrkal
