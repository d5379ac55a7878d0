/*
 * Builds the menu of pro and puzzle levels from remote lists, and opens the screens used while
 * such a level is played. Initialize turns the lists into rows; OnShown then refreshes the rows,
 * goes back to the first tab and restarts the idle figure at each opening. Whether puzzles are on
 * decides if the second tab, its buttons and swiping are in use, and the same test guards them
 * throughout. Tab buttons and swipes both end in SelectTab, which moves the buttons and slides the
 * strip together.
 */
#include "ui/challenge/ChallengeLevelPanel.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/text/Numbers.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"
#include "ui/challenge/ChallengeLevelInGamePanel.h"
#include "ui/challenge/ChallengeLevelResults.h"
#include "ui/challenge/ChallengeLevelRow.h"
#include "ui/common/WarningIcon.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

constexpr float kTabSeconds = 0.2f;

ChallengeLevelController& Controller() { return *Ref(ChallengeLevelController::Instance()); }
bool ArePuzzlesOn() { return Controller().PuzzleLevelsData.PuzzleLevelsActive; }

/// The highest row that the shown level opens, if any.
std::optional<size_t> HighestOpen(size_t count, const std::vector<int>& unlockLevels) {
    // The index is tested before it is lowered, so the unsigned counter stops at 0 without
    // wrapping. With unlock levels 5, 10 and 20 and level index 12, row 2 is passed over and row 1
    // is returned. The shorter of the two sizes bounds the search.
    for (size_t i = std::min(count, unlockLevels.size()); i-- > 0;) {
        if (unlockLevels[i] <= LevelSystem::GetLevelIndex()) return i;
    }
    return std::nullopt;
}

/// Sets the badge where a row is open; true then.
bool SetAttention(WarningIcon& icon, size_t count, const std::vector<int>& unlockLevels, bool isNewestUnplayed) {
    // With no row open, the icon is left as it is, not switched off.
    if (!HighestOpen(count, unlockLevels)) return false;
    icon.ControlIcon(isNewestUnplayed);
    return true;
}

/// Moves the rect's top edge, from its upper anchor, and keeps the other edges.
void MoveTopEdge(RectTransform& rect, float offsetMaxY) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, offsetMaxY});
}

}  // namespace

// The tab

void ChallengeLevelTab::Initialize(UIManager& manager, ChallengeLevelPanel& panel, const std::vector<int>& levelFunnel,
                                   const std::vector<int>& inputCounts, const std::vector<int>& fees,
                                   const std::vector<int>& prizes, const std::vector<int>& unlockLevels) {
    // Fees, prizes and unlock levels are indexed below without a check, so the loop must stay
    // under this count. With 10 levels and a count of 8, two are logged as left out and rows 0 to
    // 7 are built.
    const size_t count = ChallengeLevelController::MenuRows(levelFunnel, fees, prizes, unlockLevels);
    if (count < levelFunnel.size())
        TamberLogger::ErrorLog(
            fmt::format("{} challenge levels lack a fee, a prize or an unlock level; they are left out",
                        levelFunnel.size() - count),
            LogEnvironment::Production);
    _challengeLevelRows.clear();
    for (size_t i = 0; i < count; ++i) {
        auto& row = _challengeLevelRowTemplate.Instantiate(&_content->transform).Get<ChallengeLevelRow>();
        _challengeLevelRows.emplace_back(row);
        row.Initialize(manager, *this);
        // Index is the place in the lists, and Id the level listed there, by which the picture is
        // looked up. Input counts play no part in the row count, so a short list gives 0 instead
        // of a read past its end.
        const ChallengeLevelData data{.Index = int(i),
                                      .Id = levelFunnel[i],
                                      .InputCount = i < inputCounts.size() ? inputCounts[i] : 0,
                                      .Fee = fees[i],
                                      .Price = prizes[i],
                                      .UnlockLevel = unlockLevels[i]};
        row.SetChallengeLevelData(data,
                                  _challengeLevelLevelDataList.ImageOf(data.Id, _challengeLevelDefaultLevelImage));
        // Switched on last, when the row has its data and picture.
        row.gameObject.SetActive(true);
    }
    (void)panel;
}

void ChallengeLevelTab::OnShown() {
    for (const Ref<ChallengeLevelRow>& row : _challengeLevelRows) row->OnShown();
}

// The tab buttons

void ChallengeLevelTabButton::Initialize(UIManager&, ChallengeLevelPanel& panel) {
    _challengeLevelPanel = panel;
    _rect = gameObject.Get<RectTransform>();
    // The resting heights are taken from the layout, so this must run before the first
    // SetSelected, which moves both rects.
    _buttonDefaultYPos = _rect->AnchoredPosition().y;
    _textDefaultYPos = _textRect->AnchoredPosition().y;
    _button->onClick.Subscribe(this, [this] { _challengeLevelPanel->OnTabButtonClicked(*this); });
}

void ChallengeLevelTabButton::SetSelected(bool isSelected) {
    // Both moves aim at fixed heights, not at steps from the present one, so a quick second
    // selection can cut them short and still end in the right place.
    buttonTween.Kill();
    textTween.Kill();
    if (_image) _image->sprite = isSelected ? _selectedSprite : _defaultSprite;
    const float buttonY = isSelected ? _buttonActiveYPos : _buttonDefaultYPos;
    const float textY = isSelected ? _textActiveYPos : _textDefaultYPos;
    buttonTween = tween::AnchoredMove(this, *_rect, tween::Y, buttonY, kTabSeconds).SetEase(Ease::Linear);
    textTween = tween::AnchoredMove(this, *_textRect, tween::Y, textY, kTabSeconds).SetEase(Ease::Linear);
}

// The menu

void ChallengeLevelPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    // The events and buttons are connected before the early return below, so the menu can be
    // opened and left even when it has no rows.
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] { OnNextLevelLoaded(); });
    _swipeDetector->OnSwipe.Subscribe(this, [this](SwipeDetectorDirection direction) { OnSwipe(direction); });
    _backButton->onClick.Subscribe(this, [this] { OnBackButtonClicked(); });
    _headerText->outlineColor = ToOutlineColor(_headerLabelStroke);
    if (!RemoteValues::ChallengeLevelActive()) return;  // No rows, whoever opens the menu.

    _proLevelsTab->Initialize(manager, *this, RemoteValues::ChallengeLevelFunnelArray(),
                              RemoteValues::ChallengeLevelInputCountsArray(), RemoteValues::ChallengeLevelFeesArray(),
                              RemoteValues::ChallengeLevelPrizesArray(),
                              RemoteValues::ChallengeLevelUnlockLevelsArray());
    if (!ArePuzzlesOn()) return;

    const PuzzleLevelsRemoteData& puzzles = Controller().PuzzleLevelsData;
    _puzzelLevelsTab->gameObject.SetActive(true);
    // The sign is turned: a value of 120 puts the top edge 120 below its upper anchor, which frees
    // that strip once puzzles are on.
    MoveTopEdge(*_levelParentsRect, -_levelsParentPuzzleTopPos);
    _tabButtonsParent->SetActive(true);
    // Each puzzle gets an input count of 1, the same budget that
    // ChallengeLevelInGamePanel::GetInputCountFromRemote gives it in play.
    _puzzelLevelsTab->Initialize(manager, *this, puzzles.PuzzleLevelsFunnel,
                                 std::vector<int>(puzzles.PuzzleLevelsFunnel.size(), 1), puzzles.PuzzleLevelsFees,
                                 puzzles.PuzzleLevelsPrizes, puzzles.PuzzleLevelsUnlockLevels);
    for (const Ref<ChallengeLevelTabButton>& button : _tabButtons) button->Initialize(manager, *this);
    SetTabWarningIcons();
}

void ChallengeLevelPanel::OnShown() {
    _currencyText->text = FormatFixed(Currency::Instance().CurrentCurrency(), 1);
    // Cleared on opening, so that the next level load does not bring the menu up again.
    Controller().IsChallengeLevelEnded = false;
    Analytics::SendEvent("pro_UI_opened");
    // Ends the animation left from an earlier opening; else two loops would drive the same
    // animator.
    StopAllRoutines();
    if (_characterSkeleton.animator) StartRoutine(StartCharacterAnimation());
    SelectTab(0);
    _proLevelsTab->OnShown();
    if (!ArePuzzlesOn()) return;
    _puzzelLevelsTab->OnShown();
    SetTabWarningIcons();
}

void ChallengeLevelPanel::SetTabWarningIcons() const {
    _proLevelsWarningIcon->ControlIcon(Controller().IsLastUnlockedChallengeLevelPlayed());
    _puzzleLevelsWarningIcon->ControlIcon(Controller().IsLastUnlockedPuzzleLevelPlayed());
}

void ChallengeLevelPanel::OnNextLevelLoaded() {
    // The invitation pop-up sets this flag before it reloads over a win. A load without it leaves
    // the menu closed.
    if (Controller().IsChallengeLevelEnded) panelController->ShowPanel(*this, OpenType::self_open);
}

void ChallengeLevelPanel::OnBackButtonClicked() { panelController->HidePanel(); }

void ChallengeLevelPanel::OnTabButtonClicked(ChallengeLevelTabButton& button) { SelectTab(button.Index()); }

void ChallengeLevelPanel::SelectTab(int index) {
    _currentSelectedTabButtonIndex = index;
    // Without puzzles the tab buttons are hidden, and never set up.
    if (ArePuzzlesOn()) {
        for (const Ref<ChallengeLevelTabButton>& button : _tabButtons) button->SetSelected(button->Index() == index);
    }
    tabsTween.Kill();
    // The width is the gap between the side offsets, which stays the same while the strip slides,
    // so a selection in mid-move still gets the right target. At a width of 1080, tab 0 rests at 0
    // and tab 1 at -1080.
    tabsTween =
        tween::AnchoredMove(this, *_tabsParent, tween::X,
                            -(_tabsParent->OffsetMax().x - _tabsParent->OffsetMin().x) * float(index), kTabSeconds);
}

// With puzzles off there is no second tab to reach.
void ChallengeLevelPanel::OnSwipe(SwipeDetectorDirection direction) {
    if (!ArePuzzlesOn() || _tabButtons.empty()) return;
    const int last = int(_tabButtons.size()) - 1;
    // A swipe moves one tab at most and does not wrap round. With two buttons the last index is 1,
    // so a left swipe on tab 1 does nothing, as does a right swipe on tab 0.
    if (direction == SwipeDetectorDirection::Left && _currentSelectedTabButtonIndex < last)
        SelectTab(_currentSelectedTabButtonIndex + 1);
    if (direction == SwipeDetectorDirection::Right && _currentSelectedTabButtonIndex > 0)
        SelectTab(_currentSelectedTabButtonIndex - 1);
}

Routine ChallengeLevelPanel::StartCharacterAnimation() {
    using Figure = ChallengeLevelCharacter;
    Animator& animator = *_characterSkeleton.animator;
    // The waits below are set by these lengths, so each motion plays out before the next. With
    // relax 2, look 3 and jump 1, a round lasts 4 + 3 + 4 + 1 = 12 seconds.
    const float relax = animator.ClipLength(Figure::kRelax), look = animator.ClipLength(Figure::kLook);
    const float jump = animator.ClipLength(Figure::kJump);
    animator.Play(Figure::kRelax);
    while (gameObject.IsActive()) {
        co_await Seconds(2 * relax);
        animator.Play(Figure::kLook);
        co_await Seconds(look);
        animator.Play(Figure::kRelax);
        co_await Seconds(2 * relax);
        animator.Play(Figure::kJump);
        co_await Seconds(jump);
        animator.Play(Figure::kRelax);
    }
}

// The controller

void ChallengeLevelPanelController::Initialize(UIManager& manager, int activeIndex) {
    TamberPanelController::Initialize(manager, activeIndex);
    // The casts give the list one element type. A panel that the scene lacks stays null through
    // its cast and is passed over.
    for (TamberPanel* panel : {static_cast<TamberPanel*>(GetPanel<ChallengeLevelInGamePanel>()),
                               static_cast<TamberPanel*>(GetPanel<ChallengeLevelSuccessPanel>()),
                               static_cast<TamberPanel*>(GetPanel<ChallengeLevelFailPanel>())}) {
        if (panel) panel->Initialize(manager, *this);
    }
}

// Takes null for a panel the scene lacks, and then shows nothing.
template <class Panel>
void ShowIfAny(Panel* panel) {
    if (panel) panel->Show();
}

void ChallengeLevelPanelController::ShowInGamePanel() { ShowIfAny(GetPanel<ChallengeLevelInGamePanel>()); }
void ChallengeLevelPanelController::ShowSuccessPanel() { ShowIfAny(GetPanel<ChallengeLevelSuccessPanel>()); }
void ChallengeLevelPanelController::ShowFailPanel() { ShowIfAny(GetPanel<ChallengeLevelFailPanel>()); }

// The start screen's button

void ChallengeLevelMainPanelButton::OnStart() {
    const ChallengeLevelController& controller = Controller();
    SetAttention(*_warningIcon, ChallengeLevelController::ProLevelRows(),
                 RemoteValues::ChallengeLevelUnlockLevelsArray(), controller.IsLastUnlockedChallengeLevelPlayed());
    if (!ArePuzzlesOn()) return;
    SetAttention(*_warningIcon, controller.PuzzleLevelRows(), controller.PuzzleLevelsData.PuzzleLevelsUnlockLevels,
                 controller.IsLastUnlockedPuzzleLevelPlayed());
}

void ChallangeLevelTestButton::OnClick() { Controller().SetGameForChallangeLevel(0); }

}  // namespace vorrkal
