#pragma once

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// What an explosion does to each ball it hits.
struct EffectData {
    std::string effectName;
    MaterialPtr effectMat;
    Template effectParticle;
    float effectScaleDownDuration = 0;
    float effectTargetScale = 0;
    float effectSpeedLimitValue = 0;
    float effectSpeedLimitDuration = 0;
    Ease effectScaleDownEase = Ease::Unset;
    bool effectRemoveOnEffectEnded = false;
    bool effectSlowDownBall = false;
};

}  // namespace vorrkal
