#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// Gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From 0 up to 1.
    float Value();
    /// From `low` up to, not including, `high`; `low` when they are equal. The two may come in either order.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Quat Rotation();

    /// Throws when `items` is empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items.at(size_t(Range(0, int(std::size(items)))));
    }
    template <class Items>
    void Shuffle(Items& items) {
        for (int i = int(std::size(items)) - 1; i > 0; --i) std::swap(items[size_t(i)], items[size_t(Range(0, i + 1))]);
    }

private:
    uint64_t state;
};

/// The application's generator. What runs only when something is drawn must use one of its own, or a run would
/// differ with and without a window.
RandomGenerator& Random();

}  // namespace engine
