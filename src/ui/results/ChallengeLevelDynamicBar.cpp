/*
 * Sweeps an indicator back and forth and turns its position into a reward multiplier. Each tween
 * update recomputes the multiplier, the texts and the coin image; stopping kills the sweep, so the
 * last values stand, and punches the box they belong to.
 */
#include "ui/results/ChallengeLevelDynamicBar.h"

#include "engine/canvas/CanvasTweens.h"

namespace vorrkal {

void ChallengeLevelDynamicBar::StartDynamicBar(int prize) {
    constexpr float kSweepSeconds = 1.4f;
    basePrize = prize;
    // Started again from where it was stopped, it would sweep only a part of the bar.
    if (!startX) startX = indicator->AnchoredPosition().x;
    indicator->SetAnchoredX(*startX);
    dynamicBarTween.Kill();
    dynamicBarTween = tween::AnchoredMove(this, *indicator, tween::X, kReach, kSweepSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo)
                          .OnUpdate([this] { UpdateCurrentBonus(); });
}

void ChallengeLevelDynamicBar::StopDynamicBar() {
    dynamicBarTween.Kill();
    // Counts boxes outwards from the middle one, 2: a 1x on the left gives 2 - 2 = 0, a 2x on the
    // right 2 + 1 = 3, and a 3x gives 2 on either side.
    PlayBoxScaleTween(size_t(2 + currentFactor * (3 - currentMultiplier)));
}

void ChallengeLevelDynamicBar::UpdateCurrentBonus() {
    const float x = indicator->AnchoredPosition().x;
    currentFactor = x <= 0 ? -1 : 1;
    // Past the bar's reach counts as its middle.
    const float a = std::abs(x);
    // A limit belongs to the outer zone: 69 gives 3x, 70 gives 2x, 210 gives 1x.
    currentMultiplier = a >= kDoubleReach && a <= kReach ? 1 : a >= kTripleReach && a < kDoubleReach ? 2 : 3;
    bonusText->text = std::to_string(currentMultiplier) + "x";
    extraClaimText->text = std::to_string(int64_t(basePrize) * currentMultiplier);
    ActivateCoinImage(size_t(currentMultiplier - 1));
}

void ChallengeLevelDynamicBar::ActivateCoinImage(size_t index) {
    for (size_t i = 0; i < coinImages.size(); ++i) coinImages[i]->SetActive(i == index);
}

void ChallengeLevelDynamicBar::PlayBoxScaleTween(size_t boxIndex) {
    // Finished rather than killed, so the previous box is not left half swollen.
    boxScaleTween.Complete();
    Transform& box = boxes.at(boxIndex)->transform;
    box.SetSiblingIndex(int(box.Parent()->Children().size()) - 1);  // It swells over its neighbours.
    boxScaleTween = tween::PunchScale(this, box, Vec3{1.1f}, 1, 3, 0).SetEase(Ease::InSine);
}

}  // namespace vorrkal
