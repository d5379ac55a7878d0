/*
 * Runs the two input stages of a marble race from bus events and button presses. Activation reads
 * the tuning, lays the bands out and starts the needle; the press samples the needle, fires the
 * throw speed and after a short delay swaps the throw panel for the tap panel. Taps fire an event
 * and raise a fill that drains again when they stop. The rise and the drain share one tween
 * handle, so starting either ends the other.
 */
#include "ui/hud/MarbleRaceMainPanel.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/util/UiExtensions.h"
#include "ui/hud/MainPanel.h"

namespace vorrkal {
namespace {

using E = GameEvents;

constexpr float kTapTextPulseScale = 4.25f, kTapTextPulseSeconds = 0.3f;
constexpr float kFirstPlaceGrowSeconds = 0.5f, kFirstPlaceShownSeconds = 1.5f, kFirstPlaceShrinkSeconds = 1;

}  // namespace

void MarbleRaceMainPanel::Initialize(UIManager&, MainPanel&) {
    Bus().Subscribe<E::OnMarbleRaceActivated>(this, &MarbleRaceMainPanel::OnActivated);
    Bus().Subscribe<E::OnMarbleRaceDeactivated>(this, &MarbleRaceMainPanel::OnDeactivated);
    Bus().Subscribe<E::OnMarbleRacePlayerFirstPlace>(this, &MarbleRaceMainPanel::OnFirstPlace);
    using Extensions::EventTriggerType;
    // Reacts to the pointer going down rather than to a completed click, so the needle is read at
    // the moment of the touch.
    Extensions::AddEventToUIEventTrigger(*throwButton, EventTriggerType::PointerDown, this,
                                         [this] { OnThrowBallButtonClicked(); });
    Extensions::AddEventToUIEventTrigger(*tapButton, EventTriggerType::PointerDown, this,
                                         [this] { OnTapButtonClicked(); });
    barWidth = barRect->Size().x;
    // The scales are kept as built, because the pulse and the first-place pop change them later.
    tapTextInitScale = tapTapText->LocalScale().x;
    playerFirstPlaceInitScale = firstPlaceText->transform.LocalScale().x;
    tapPanel->SetActive(false);
    throwPanel->SetActive(false);
    firstPlaceText->gameObject.SetActive(false);
}

void MarbleRaceMainPanel::OnActivated(const E::OnMarbleRaceActivated& activated) {
    tuning = MarbleRaceTuning::Read();
    road = activated.Road;
    // A switch to the tap stage still pending from an earlier throw would close the panel opened
    // here.
    hideRun.Abort();
    throwPanel->SetActive(true);
    throwButton->gameObject.SetActive(true);
    isButtonPressed = false;
    // The sweep runs between the needle's starting point and its far end, so a needle left where
    // an earlier press stopped it would cover only part of the bar.
    inputLine->SetAnchoredX(0);
    SetBars();
    inputLineTween.Kill();
    inputLineTween = tween::AnchoredMove(this, *inputLine, tween::X, barWidth - kNeedleEndInset, inputLineSpeed)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo);
}

// The green band sits in the middle of the grey one, which lies anywhere on the bar.
void MarbleRaceMainPanel::SetBars() {
    const float grayWidth = barWidth * tuning.midAreaShare, greenWidth = barWidth * tuning.maxAreaShare;
    grayBar->SetFillAmount(tuning.midAreaShare);
    // The upper limit leaves room for the band's own width, so it never runs past the bar's right
    // end.
    const float grayX = Random().Range(0.f, barWidth - grayWidth);
    grayBar->rect.SetAnchoredX(grayX);
    greenBar->SetFillAmount(tuning.maxAreaShare);
    // With a bar of 400 and shares of 0.5 and 0.1, grey is 200 wide and green 40. A grey start of
    // 100 gives grey 100 to 300, and green starts at 100 + 100 - 20 = 180 and ends at 220.
    const float greenX = grayX + grayWidth / 2 - greenWidth / 2;
    greenBar->rect.SetAnchoredX(greenX);
    grayBarMinMax = {grayX, grayX + grayWidth};
    greenBarMinMax = {greenX, greenX + greenWidth};
}

void MarbleRaceMainPanel::OnThrowBallButtonClicked() {
    // The button stays active for a few frames after a press, and a second press in that time must
    // not throw again.
    if (isButtonPressed) return;
    inputLineTween.Kill();
    const float x = NeedleX();
    const auto isIn = [x](Vec2 range) { return range.x < x && x < range.y; };
    // Both ends of a band are exclusive. A needle in the green band is in the wider grey one too,
    // so both flags are then true and ThrowSpeed must put green first.
    const float speed = tuning.ThrowSpeed(isIn(grayBarMinMax), isIn(greenBarMinMax));
    Bus().Fire(E::OnMarbleRaceThrowBall{speed});
    tapBarsFillAmount = tuning.SpeedShare(speed);
    // Adding nothing still runs the tween that brings the bars to the new fill, and starts the
    // wait before the drain.
    StartFillTween(0);
    hideRun = Run::After(this, kTapStageDelay, [this] { ShowTapStage(); });
    isButtonPressed = true;
    Run::AfterFrame(
        this, [this] { throwButton->gameObject.SetActive(false); }, kThrowButtonHideFrames);
}

void MarbleRaceMainPanel::ShowTapStage() {
    throwPanel->SetActive(false);
    tapPanel->SetActive(true);
    tapTapText->SetLocalScale(tapTextInitScale);
    tapTextTween.Kill();
    tapTextTween = tween::Scale(this, *tapTapText, kTapTextPulseScale, kTapTextPulseSeconds)
                       .SetEase(Ease::Linear)
                       .SetLoops(-1, LoopType::Yoyo);
}

void MarbleRaceMainPanel::OnTapButtonClicked() {
    Bus().Fire<E::OnMarbleRaceTap>();
    // With equal lowest and highest speeds there is no range to fill.
    const float range = tuning.throwSpeedMax - tuning.throwSpeedMin;
    // Converts speed to a share of the bar: with speeds from 10 to 30, a tap worth 2 adds 2 / 20 =
    // 0.1.
    StartFillTween(range > 0 ? tuning.tapAddSpeed / range : 0);
}

void MarbleRaceMainPanel::StartFillTween(float addition) {
    tapBarsFillAmountTween.Kill();
    const float target = std::clamp(tapBarsFillAmount + addition, 0.f, 1.f);
    tapBarsFillAmountTween = tween::Value(this, tapBarsFillAmount, target, kFillTweenSeconds, [this](float fill) {
                                 ApplyFill(fill);
                             }).SetEase(Ease::Linear);
    // Each call restarts the wait, so the drain begins only after tapDecreaseWait has passed
    // without a tap.
    tapBarsFillDecreaseWaitRun.Abort();
    tapBarsFillDecreaseWaitRun = Run::After(this, tuning.tapDecreaseWait, [this] { StartFillDrain(); });
}

// A full bar drains in the whole duration, a half one in half of it.
void MarbleRaceMainPanel::StartFillDrain() {
    tapBarsFillAmountTween.Kill();
    tapBarsFillAmountTween =
        tween::Value(this, tapBarsFillAmount, 0.f, tapBarsFillAmount * tuning.tapDecreaseDuration, [this](float fill) {
            ApplyFill(fill);
        }).SetEase(Ease::Linear);
}

void MarbleRaceMainPanel::ApplyFill(float fill) {
    tapBarsFillAmount = fill;
    const float count = float(tapBars.size());
    for (size_t i = 0; i < tapBars.size(); ++i) {
        tapBars[i]->SetFillAmount(fill);
        // With four bars the thresholds are 0, 0.25, 0.5 and 0.75, so a fill of 0.5 shows the
        // first three. The first stays on even at zero.
        tapBars[i]->gameObject.SetActive(fill >= float(i) / count);
    }
}

void MarbleRaceMainPanel::OnFirstPlace() {
    Transform& text = firstPlaceText->transform;
    text.gameObject.SetActive(true);
    text.SetLocalScale(0.1f);
    // Without this, the end of an earlier sequence would hide the text in the middle of the new
    // pop.
    firstPlaceTween.Kill();
    firstPlaceTween = tween::NewSequence(this)
                          .Append(tween::Scale(this, text, 1.5f * playerFirstPlaceInitScale, kFirstPlaceGrowSeconds)
                                      .SetEase(Ease::OutBounce))
                          .AppendInterval(kFirstPlaceShownSeconds)
                          .Append(tween::Scale(this, text, 0.f, kFirstPlaceShrinkSeconds).SetEase(Ease::InBounce))
                          .OnComplete([this] { firstPlaceText->gameObject.SetActive(false); });
}

void MarbleRaceMainPanel::OnDeactivated() {
    tapPanel->SetActive(false);
    throwPanel->SetActive(false);
    tapBarsFillAmountTween.Kill();
    // Killing the tween is not enough, as the wait would start a new drain when it ran out.
    tapBarsFillDecreaseWaitRun.Abort();
    tapTextTween.Kill();
}

}  // namespace vorrkal
