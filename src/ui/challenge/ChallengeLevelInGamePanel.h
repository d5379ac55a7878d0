#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/canvas/Image.h"
#include "ui/framework/TamberPanel.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// Puts one line on the move bar between each two moves.
class MoveCountPanelLineParent : public Component {
public:
    Template lineTemplate;

    void CreateLines(const std::vector<float>& linePositions);
};

/// While a pro or puzzle level is played: the lives left and, where a move budget applies, the moves left on a bar
/// that drains. Aiming once the budget is spent loses the level.
class ChallengeLevelInGamePanel : public TamberPanel {
public:
    Ref<GameObject> _inputPanel;
    Ref<Text> moveCountText, _livesText;
    Ref<Image> fillImage;
    Ref<MoveCountPanelLineParent> moveCountPanelLineParent;
    /// How far above the start screen's boosters the move counter stands; none leaves it where it is.
    std::optional<float> aboveBoosters = 240;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    /// The budget of the level being played; 0 for none.
    static int GetInputCountFromRemote();
    int MoveCount() const { return _moveCount; }

protected:
    void OnShown() override;

private:
    void OnChallangeLevelLoaded();
    void UpdateMoveCountVisuals();
    void SetLines();
    void OnBallThrowed();
    void CheckFail();

    int _moveCount = 0;
    int _startMoveCount = 0;
    bool _isActive = false;
    Tween fillTween;
};

/// Invites the player to the pro levels after a win at chosen levels, once at each.
class ChallengeLevelPopUpPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "ChallengeLevelPopUpPanel";

    Ref<Text> descriptionText;
    Ref<GameObject> iconBackground;
    Ref<Button> playButton, noThanksButton;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

protected:
    void OnShown() override;

private:
    void OnClickPlay();
};

}  // namespace vorrkal
