#pragma once

#include <array>
#include "engine/Core.h"
#include "engine/canvas/Text.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// An indicator that sweeps over five zones, and so picks the multiplier of a reward. Paying is the screen's work.
class ChallengeLevelDynamicBar : public Component {
public:
    /// How far each zone reaches from the middle, in canvas pixels.
    static constexpr float kTripleReach = 70, kDoubleReach = 210, kReach = 330;

    Ref<RectTransform> indicator;  ///< Sweeps between where it stands and the right end.
    Ref<Text> bonusText, extraClaimText;
    std::vector<Ref<GameObject>> coinImages;  ///< By multiplier, from 1.
    std::array<Ref<RectTransform>, 5> boxes;  ///< From the left: 1x, 2x, 3x, 2x, 1x.

    void StartDynamicBar(int prize);
    void StopDynamicBar();
    int GetCurrentMultiplier() const { return currentMultiplier; }
    /// Reads the multiplier off the indicator, and shows it.
    void UpdateCurrentBonus();

private:
    void ActivateCoinImage(size_t index);
    void PlayBoxScaleTween(size_t boxIndex);

    std::optional<float> startX;
    int basePrize = 0;
    int currentMultiplier = 1;
    int currentFactor = 1;  ///< -1 left of the middle.
    Tween dynamicBarTween, boxScaleTween;
};

}  // namespace vorrkal
