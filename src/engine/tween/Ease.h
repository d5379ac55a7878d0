#pragma once

namespace engine {

/// Level files store these numbers.
enum class Ease {
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    // clang-format on
};

/// Maps 0 to 0 and 1 to 1. `Unset`, and any number that is no ease, is `OutQuad`.
float Evaluate(Ease ease, float t);

}  // namespace engine
