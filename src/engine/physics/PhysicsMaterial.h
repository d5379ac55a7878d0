#pragma once

namespace engine {

/// How the values of two touching materials become one. Where they differ, the later mode in this list holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// The surface of a collider. A plain value: copy it to keep it or to put it back.
struct PhysicsMaterial {
    float friction = 0.6f;  ///< 0 is ice. Held balls ignore it, so that spin never bends a bounce.
    float bounciness = 0;   ///< The share of the closing speed that comes back; above 1, crowds boil.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    bool operator==(const PhysicsMaterial&) const = default;
};

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);

}  // namespace engine
