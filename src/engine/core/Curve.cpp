/*
 * Evaluates a cubic between neighbouring keys, with the slope at each key worked out on demand
 * from the chords beside it.
 */
#include "engine/core/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also gives the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Both ends are ruled out above, so the search stops in range, and span is above zero even
    // where keys share a time.
    size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key from = keys[next - 1], to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, u = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (Slope(next - 1) * u - Slope(next) * t);
}

float Curve::Slope(size_t index) const {
    const auto chord = [this](size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    if (index == 0) return chord(0);
    if (index == keys.size() - 1) return chord(index - 1);
    // The harmonic mean is flat at a peak and keeps each stretch between its keys.
    const float before = chord(index - 1), after = chord(index);
    // Chords of 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
