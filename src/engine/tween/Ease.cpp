/*
 * Bends linear progress along a curve chosen by number. Each family has just its "in" curve, and
 * InForm mirrors it for the other two forms. Evaluate finds family and form by arithmetic on the
 * enum, so `Ease` and `kFamilies` must keep the same order, three forms to a family.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

using Shape = float (*)(float);

float Quad(float t) { return t * t; }

float Bounce(float t) {
    constexpr float kGravity = 7.5625f;
    const float left = (1 - t) * 2.75f;
    // The constant is 2.75 squared, so each arc is 1 - depth less the squared distance from its
    // middle. Neighbouring arcs meet at 0: at `left` 1, both 1 - 1 and 0.25 - 0.25.
    const auto hop = [left](float middle, float depth) { return 1 - depth - kGravity * Quad((left - middle) / 2.75f); };
    return left < 1      ? hop(0, 0)
           : left < 2    ? hop(1.5f, 0.75f)
           : left < 2.5f ? hop(2.25f, 0.9375f)
                         : hop(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr Shape kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    Quad,
    [](float t) { return t * t * t; },
    [](float t) { return Quad(t * t); },
    [](float t) { return Quad(t * t) * t; },
    [](float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

/// Form 0 is "in", 1 "out" and 2 "in and out".
float InForm(Shape shape, int form, float t) {
    if (form == 0) return shape(t);
    if (form == 1) return 1 - shape(1 - t);
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

/// There, back and there again.
float Flashing(float t) { return 1 - std::abs(Repeat(3 * t, 2) - 1); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact, which some curves miss: the exponential one starts near 0.001.
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return Flashing(t);
    if (ease > Ease::Flash && ease <= Ease::InOutFlash)
        return InForm(Quad, int(ease) - int(Ease::InFlash), Flashing(t));
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    // OutCubic is number 7: family 2, form 1.
    const int number = int(ease) - int(Ease::InSine);
    return InForm(kFamilies[number / 3], number % 3, t);
}

}  // namespace engine
