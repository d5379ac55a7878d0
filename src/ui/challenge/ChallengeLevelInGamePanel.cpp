/*
 * Runs the move budget of a pro or puzzle level, and the pop-up that invites the player to the pro
 * levels. The budget is read when the level's loaded event comes, a thrown ball takes one off, and
 * the next aim at 0 reports the loss to the hub. The counter text, the bar's fill and the lines on
 * the bar all follow from two numbers, the moves left and the moves at the start. The pop-up leads
 * to the challenge menu, at once or, over a win's result, after a scene reload.
 */
#include "ui/challenge/ChallengeLevelInGamePanel.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/ChallengeLevelKind.h"
#include "session/levels/Helpers.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/WonLevel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/StartPanel.h"

namespace vorrkal {
namespace {

constexpr int kFallbackInputCount = 5;

ChallengeLevelController& Controller() { return *Ref(ChallengeLevelController::Instance()); }

}  // namespace

void MoveCountPanelLineParent::CreateLines(const std::vector<float>& linePositions) {
    for (const float x : linePositions)
        lineTemplate.Instantiate(&transform).Get<RectTransform>().SetAnchoredPosition({x, 0});
}

int ChallengeLevelInGamePanel::GetInputCountFromRemote() {
    // A pro level takes the remote list's entry at its index, with 5 as the fallback; a puzzle has
    // 1 move, whatever the list says.
    if (Controller().IsLoadingChallangeLevel())
        return Helpers::GetIntFromRemoteList(RemoteValues::ChallengeLevelInputCountsArray,
                                             Controller().GetChallangeLevelIndex(), kFallbackInputCount);
    return Controller().IsLoadingPuzzleLevel() ? 1 : 0;
}

void ChallengeLevelInGamePanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    _isActive = false;
    EventBus& bus = Bus();
    bus.Subscribe<GameEvents::OnLevelFailed>(this, [this] { Hide(); });
    bus.Subscribe<GameEvents::OnLevelCompleted>(this, [this] { Hide(); });
    const bool countsPro = RemoteValues::ChallengeLevelInputLogicActive();
    // Read once here, so the puzzle flag must be set before the panel is initialized; otherwise no
    // puzzle budget is loaded.
    const bool countsPuzzle = Controller().IsLoadingPuzzleLevel();
    _inputPanel->SetActive(countsPro || countsPuzzle);
    if (countsPro) bus.Subscribe<GameEvents::OnChallangeLevelLoaded>(this, [this] { OnChallangeLevelLoaded(); });
    if (countsPuzzle) bus.Subscribe<GameEvents::OnPuzzleLevelLoaded>(this, [this] { OnChallangeLevelLoaded(); });
    if (!countsPro && !countsPuzzle) return;
    bus.Subscribe<GameEvents::OnBallThrowed>(this, [this] { OnBallThrowed(); });
    bus.Subscribe<GameEvents::OnAimBall>(this, [this] { CheckFail(); });
}

void ChallengeLevelInGamePanel::OnShown() {
    _isActive = true;
    const std::optional<ChallengeLevelKind> kind = ChallengeLevelKind::Playing();
    _livesText->text = kind ? std::to_string(kind->Status(kind->PlayingIndex()).LivesLeft) : "0";
    const StartPanel* start = StartPanel::Instance();
    if (!_inputPanel->IsActiveSelf() || !aboveBoosters || !start || !start->BoostersParentRect) return;
    Transform& panel = _inputPanel->transform;
    // The boosters may hang under another parent, so their world point is turned into the space of
    // the panel's parent, where SetLocalPosition counts. The distance above them is added in that
    // space.
    const Vec3 boosters = panel.Parent()->InverseTransformPoint(start->BoostersParentRect->transform.Position());
    panel.SetLocalPosition(boosters + Vec3{0, *aboveBoosters, 0});
}

void ChallengeLevelInGamePanel::OnChallangeLevelLoaded() {
    _moveCount = _startMoveCount = GetInputCountFromRemote();
    UpdateMoveCountVisuals();
    SetLines();
}

void ChallengeLevelInGamePanel::UpdateMoveCountVisuals() {
    _moveCount = std::max(_moveCount, 0);
    moveCountText->text = std::to_string(_moveCount);
    // Without a budget there is no share to show, and the division below would have a zero
    // divisor.
    if (_startMoveCount <= 0) return;
    const float share = float(_moveCount) / float(_startMoveCount);
    // The old drain ends before a new one sets off from the fill now shown, so quick throws do not
    // make the bar jump. With 5 moves, the first throw drains it from 1 to 0.8.
    fillTween.Kill();
    if (share >= 1) return fillImage->SetFillAmount(1);
    fillTween =
        tween::Value(this, fillImage->FillAmount(), share, 1, [this](float fill) { fillImage->SetFillAmount(fill); });
}

// A budget below 2 has no line between moves.
void ChallengeLevelInGamePanel::SetLines() {
    const float width = fillImage->rect.Size().x;
    std::vector<float> positions;
    // A bar 300 wide with 5 moves gets lines at 60, 120, 180 and 240, and none at either end.
    for (int i = 1; i < _startMoveCount; ++i) positions.push_back(float(i) * width / float(_startMoveCount));
    moveCountPanelLineParent->CreateLines(positions);
}

void ChallengeLevelInGamePanel::OnBallThrowed() {
    // Throws before the panel is shown cost nothing. Reaching 0 here does not lose yet: that waits
    // for CheckFail at the next aim, so the last ball can still win.
    if (!_isActive) return;
    --_moveCount;
    UpdateMoveCountVisuals();
}

// A puzzle's wall that broke on the last move wins a moment later, and a ball in the finish has won already.
void ChallengeLevelInGamePanel::CheckFail() {
    if (_isActive && _moveCount <= 0 && !Hub().IsFinished()) Hub().LevelFail();
}

// The invitation

void ChallengeLevelPopUpPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    playButton->onClick.Subscribe(this, [this] { OnClickPlay(); });
    noThanksButton->onClick.Subscribe(this, [this] { HidePopup(); });
}

void ChallengeLevelPopUpPanel::OnShown() {
    TamberPopupPanel::OnShown();
    iconBackground->SetActive(RemoteValues::ChallengeLevelPopupBgActive());
    descriptionText->text = RemoteValues::ChallengeLevelPopupDescription();
    // Noted as soon as the pop-up shows, so it makes no difference which button is pressed.
    Controller().SetPopUpShowed();
    Analytics::ReportChallengeLevelPopUpSeen();
}

// Over a win's result, the won level is paid and passed first, and the menu opens on the next level: else the result
// screen under the menu would pay and pass it once more.
void ChallengeLevelPopUpPanel::OnClickPlay() {
    HidePopup();
    if (!Hub().Outcome().IsWon()) return UIManager::Instance()->ShowChallengeLevelPanel();
    WonLevel::Settle();
    // ChallengeLevelPanel reads this flag once the next level has loaded, opens itself and clears
    // it, so it must be set before the load.
    Controller().IsChallengeLevelEnded = true;
    LevelLoader::Instance().LoadLevelScene();
}

}  // namespace vorrkal
