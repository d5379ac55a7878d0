/*
 * Pins down the conventions of the angle, look direction and rounding helpers: which way positive
 * angles turn, and what comes back for input with no single natural answer.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Math, EulerAnglesComeBackInRangeAndMeanTheSameTurn) {
    for (const Vec3& angles :
         {Vec3{10, 20, 30}, {-30, 200, -5}, {90, 40, 10}, {-90, 10, 70}, {120, 0, 0}, {0, 360, 0}}) {
        const Vec3 read = ToEuler(Euler(angles));
        // Turns are compared instead of numbers because one turn has several sets of angles: (120,
        // 0, 0) is also (60, 180, 180).
        EXPECT_LT(Angle(Euler(read), Euler(angles)), 0.05f);
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360) << read[axis];
    }
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
}

TEST(Math, LookRotationCopesWithDegenerateDirections) {
    // Up and down are the directions that leave the sideways axis undecided.
    for (const Vec3& direction : {Vec3{1, 2, 3}, kUp, -kUp, -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
    EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
    // Out of int range, so the result is clamped.
    EXPECT_EQ(RoundToInt(1e20), INT32_MAX);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

}  // namespace engine
