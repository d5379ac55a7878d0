/*
 * Blends the friction and the bounciness of two touching materials, each by the later of the two
 * modes in `Combine`.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine {
namespace {

float Combined(float a, float b, Combine mode) {
    switch (mode) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

// Friction 0.6 with Average against 0.2 with Multiply is multiplied, giving 0.12.
float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

}  // namespace engine
