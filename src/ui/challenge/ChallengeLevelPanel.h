#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "services/remote/ChallengeLevelLevelDataList.h"
#include "session/levels/ChallengeLevelKind.h"
#include "ui/common/UISwipeDetector.h"
#include "ui/framework/SpecialLevelPanelController.h"
#include "ui/framework/TamberPanel.h"

namespace vorrkal {

class ChallengeLevelPanel;
class ChallengeLevelRow;
class WarningIcon;

/// The rows of one kind of level, built from a template in list order.
class ChallengeLevelTab : public Component {
public:
    ChallengeLevelTabType _type = ChallengeLevelTabType::CHALLENGE_LEVELS;
    Template _challengeLevelRowTemplate;
    ChallengeLevelLevelDataList _challengeLevelLevelDataList;
    Sprite _challengeLevelDefaultLevelImage;
    Ref<RectTransform> _content;

    ChallengeLevelTabType Type() const { return _type; }
    /// A row is built only for a level that has a fee, a prize and an unlock level.
    void Initialize(UIManager& manager, ChallengeLevelPanel& panel, const std::vector<int>& levelFunnel,
                    const std::vector<int>& inputCounts, const std::vector<int>& fees, const std::vector<int>& prizes,
                    const std::vector<int>& unlockLevels);
    void OnShown();
    const std::vector<Ref<ChallengeLevelRow>>& Rows() const { return _challengeLevelRows; }

private:
    std::vector<Ref<ChallengeLevelRow>> _challengeLevelRows;
};

/// Rises when selected, and selects its tab.
class ChallengeLevelTabButton : public Component {
public:
    int _index = 0;
    Ref<Button> _button;
    Ref<RectTransform> _textRect;
    float _buttonActiveYPos = 0, _textActiveYPos = 0;
    /// A scene may leave these out; then only the rise shows the selection.
    Ref<Image> _image;
    Sprite _selectedSprite, _defaultSprite;

    int Index() const { return _index; }
    void Initialize(UIManager& manager, ChallengeLevelPanel& panel);
    void SetSelected(bool isSelected);

private:
    Ref<ChallengeLevelPanel> _challengeLevelPanel;
    Ref<RectTransform> _rect;
    float _buttonDefaultYPos = 0, _textDefaultYPos = 0;
    Tween buttonTween, textTween;
};

/// The idle figure of the menu: a motion on a loop, and now and then another.
struct ChallengeLevelCharacter {
    static constexpr const char* kRelax = "idle_relax";
    static constexpr const char* kLook = "idle_bakma";
    static constexpr const char* kJump = "idle_zıplama";
    Ref<Animator> animator;
};

/// The menu of pro levels and, while the remote puzzle data switches them on, puzzle levels, on two tabs.
class ChallengeLevelPanel : public TamberPanel {
public:
    Ref<ChallengeLevelTab> _proLevelsTab, _puzzelLevelsTab;
    Ref<Text> _currencyText, _headerText;
    Ref<Button> _backButton;
    Color _headerLabelStroke;
    ChallengeLevelCharacter _characterSkeleton;
    Ref<GameObject> _tabButtonsParent;
    Ref<RectTransform> _levelParentsRect, _tabsParent;
    std::vector<Ref<ChallengeLevelTabButton>> _tabButtons;
    Ref<WarningIcon> _proLevelsWarningIcon, _puzzleLevelsWarningIcon;
    Ref<UISwipeDetector> _swipeDetector;
    float _levelsParentPuzzleTopPos = 0;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    void OnBackButtonClicked();
    void OnTabButtonClicked(ChallengeLevelTabButton& button);
    void OnSwipe(SwipeDetectorDirection direction);
    int SelectedTab() const { return _currentSelectedTabButtonIndex; }

protected:
    void OnShown() override;

private:
    void OnNextLevelLoaded();
    void SetTabWarningIcons() const;
    void SelectTab(int index);
    Routine StartCharacterAnimation();

    int _currentSelectedTabButtonIndex = 0;
    Tween tabsTween;
};

/// Owns the screens of pro and puzzle levels: the menu first, then the in-game panel and the two results.
class ChallengeLevelPanelController : public SpecialLevelPanelController {
public:
    void Initialize(UIManager& manager, int activeIndex) override;
    void ShowInGamePanel() override;
    void ShowSuccessPanel() override;
    void ShowFailPanel() override;
};

/// The attention badge of the start screen's challenge button.
class ChallengeLevelMainPanelButton : public Component {
public:
    Ref<WarningIcon> _warningIcon;

private:
    void OnStart() override;
};

/// For testing: starts the first pro level with no fee and no change of lives. The scene builds it only for a debugger.
class ChallangeLevelTestButton : public Component {
public:
    void OnClick();
};

}  // namespace vorrkal
