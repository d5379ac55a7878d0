/*
 * Batches from `OnComboCounterUpdate` add up to one count, shown as a number or as a filling bar,
 * as `ComboModeActive` says at each batch. Each accepted batch calls off the pending end and leads
 * to a new one, so a combo ends only after a pause. Ending fades the counter, runs the handler of
 * that display and resets the count. With input pinball on, batches are ignored from the finish
 * until the next level is loaded.
 */
#include "ui/hud/ComboCounter.h"

#include "foundation/events/GameEvents.h"
#include "foundation/util/UiExtensions.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/levels/ChallengeLevelController.h"
#include "ui/hud/CollectedBallUI.h"
#include "ui/hud/PopUpMessage.h"
#include "ui/hud/UIHandler.h"

namespace vorrkal {
namespace {

constexpr float kStepSeconds = 0.2f, kFadeSeconds = 0.25f;

// A row's `value` is the highest count it covers, and the first match wins, so the rows need to
// ascend. With values 5 and 10, a count of 7 takes the row of 10.
ComboInfo GetComboInfo(int count) {
    const std::vector<ComboInfo>& rows = GameConfigs::Instance().comboInfos;
    const auto row = std::ranges::find_if(rows, [count](const ComboInfo& info) { return info.value >= count; });
    return row != rows.end() ? *row : rows.at(0);
}

void Write(Text& label, std::string text, const ComboInfo& row) {
    label.text = std::move(text);
    label.gradient = VertexGradient::Vertical(row.topColor, row.bottomColor);
}

Tween Swell(Owner owner, Transform& target) {
    target.SetLocalScale(1);
    // Two loops of 0.2 seconds, up and back, so the target is at its own size again after 0.4.
    return tween::Scale(owner, target, 1.25f, kStepSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void ComboCounter::OnCreate() {
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] { isInputPinballReached = false; });
    Bus().Subscribe<GameEvents::OnReachedFinish>(
        this, [this] { isInputPinballReached = RemoteValues::IsInputPinBallActive(); });
    Bus().Subscribe<GameEvents::OnComboCounterUpdate>(
        this, [this](const GameEvents::OnComboCounterUpdate& batch) { Add(batch.Count); });
    contentDefaultPos = content->AnchoredPosition();
    SetBar(0);
}

void ComboCounter::OnDestroy() {
    Analytics::Report("combo_count", Params::New().Set("combo_count", activatedComboModeCount));
}

void ComboCounter::Add(int batch) {
    if (isInputPinballReached) return;
    // `endTween` holds either the wait or the fade after it, so this one call stops both; the fade
    // may already have lowered the alpha.
    endTween.Kill();
    canvasGroup->alpha = 1;
    count = ClampedAdd(count, batch);
    RemoteValues::ComboModeActive() ? UpdateComboModeCombo() : UpdateCombo();
}

void ComboCounter::EndAfter(float seconds, bool fliesOut, void (ComboCounter::*onEnded)()) {
    endTween = tween::DelayedCall(this, seconds, [this, fliesOut, onEnded] {
        const Sequence ending =
            tween::NewSequence(this).Append(tween::Field(this, *canvasGroup, &CanvasGroup::alpha, 0, kFadeSeconds));
        if (fliesOut) {
            // Measured as the fade begins, not when it is scheduled. The left counter is the goal
            // because `fliesOut` comes from `new_leaderboard_active`, which also makes
            // `CollectedBallUI` use that side.
            const RectTransform& counter = *gameObject.Get<UIHandler>().collectedBallUI->leftContent;
            const Vec2 goal = Extensions::SwitchToRectTransform(counter, *content);
            ending.Join(tween::AnchoredMove(this, *content, goal, kFadeSeconds))
                .Join(tween::Scale(this, content->transform, 0.f, kFadeSeconds));
        }
        endTween = ending.OnComplete([this, onEnded] {
            (this->*onEnded)();
            // Zeroed after the handler, since `EndCombo` still needs the count for its message and
            // event.
            count = 0;
        });
    });
}

void ComboCounter::UpdateCombo() {
    SetActiveContent(true);
    // An earlier ending may have moved the content and shrunk it towards 0.
    content->SetAnchoredPosition(contentDefaultPos);
    content->transform.SetLocalScale(1);
    Write(*countText, std::to_string(count), GetComboInfo(count));
    // The old punch must not finish, or it would schedule an end of its own.
    punchTween.Kill();
    punchTween = Swell(this, countText->transform).OnComplete([this] {
        // The fade counts as part of the break: a duration of 1 second gives a wait of 0.75 and a
        // fade of 0.25, starting once the punch is over.
        EndAfter(GameConfigs::Instance().comboBreakDuration - kFadeSeconds,
                 ConfigVars::Instance().new_leaderboard_active, &ComboCounter::EndCombo);
    });
}

void ComboCounter::EndCombo() {
    PopMessage();
    Bus().Fire(GameEvents::OnComboPointBreak{count});
    SetActiveContent(false);
}

void ComboCounter::PopMessage() {
    const ComboInfo row = GetComboInfo(count);
    Write(*messageText, row.message, row);
    if (!ChallengeLevelController::Instance()->IsLoadingChallangeLevel())
        PopUpMessage(*this, *messageRoot, 0.5f, messageTween);
}

void ComboCounter::UpdateComboModeCombo() {
    constexpr float kFaintest = 0.55f;
    const int limit = RemoteValues::ComboModeBarLimit.Positive();
    const float share = Clamp01(float(count) / float(limit));
    SetActiveComboModeContent(true);
    // Unless the start alpha is 1, the bar grows clearer as it fills: 5 of a limit of 20 is a
    // share of 0.25, and an alpha of 0.55 + 0.45 * 0.25, about 0.66.
    SetComboModeAlpha(RemoteValues::ComboModeBarStartAlpha() == 1 ? 1 : Lerp(kFaintest, 1.f, share));
    fillTween.Kill();
    // Starts from the fill on screen, so a batch that interrupts the tween causes no jump.
    fillTween = tween::Value(this, comboBarFill->FillAmount(), share, kStepSeconds, [this](float now) { SetBar(now); });
    if (count >= limit) OnBarFull();
    // Tests the fill on screen, not `share`: a batch that takes the bar from 0.4 to 0.7 starts no
    // blink, but a later one can.
    if (!blinkTween.IsActive() && comboBarFill->FillAmount() > 0.5f) BlinkBorders();
    EndAfter(RemoteValues::ComboModeCooldown(), false, &ComboCounter::EndComboMode);
}

void ComboCounter::SetBar(float share) {
    comboBarFill->SetFillAmount(share);
    UpdateIndicator();
}

void ComboCounter::UpdateIndicator() {
    indicator->SetPosition(
        Lerp(indicatorStartPos->Position(), indicatorEndPos->Position(), comboBarFill->FillAmount()));
}

void ComboCounter::OnBarFull() {
    if (canComboModeActivate && activatedComboModeCount <= RemoteValues::ComboModeMaxCount()) {
        ++activatedComboModeCount;
        // Holds back further activations while batches keep the bar full, until `EndComboMode`
        // allows them again.
        canComboModeActivate = false;
        Bus().Fire<GameEvents::OnFeverModeActivated>();
    }
    if (!std::exchange(hasBarPunched, true)) Swell(this, comboModeContent->transform);
}

void ComboCounter::BlinkBorders() {
    const auto setAlpha = [this](float alpha) {
        for (const auto& border : comboBarWhiteBorders) border->color.a = alpha;
    };
    // The 15 passes take 3 seconds. An odd number of them ends at alpha 0, so the completion puts
    // the borders back to 1.
    blinkTween = tween::Value(this, 1.f, 0.f, kStepSeconds, setAlpha)
                     .SetEase(Ease::Linear)
                     .SetLoops(15, LoopType::Yoyo)
                     .OnComplete([setAlpha] { setAlpha(1); });
}

void ComboCounter::EndComboMode() {
    SetActiveComboModeContent(false);
    // Emptied at once, so that the next combo's fill starts from 0.
    SetBar(0);
    canComboModeActivate = true;
    Bus().Fire<GameEvents::OnFeverModeEnded>();
}

}  // namespace vorrkal
