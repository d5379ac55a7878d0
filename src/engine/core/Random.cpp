/*
 * Derives numbers, points and rotations from one 64-bit state that each draw moves on. Every draw
 * goes through Bits, so a seed's results depend on which methods are called and in what order.
 */
#include "engine/core/Random.h"

namespace engine {

uint64_t RandomGenerator::Bits() {
    // SplitMix64.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
// rounds up to 1.
float RandomGenerator::Value() { return float(Bits() >> 40) / float(1 << 24); }

int RandomGenerator::Range(int low, int high) {
    if (low == high) return low;
    // In 64 bits the distance cannot overflow. Range(5, 2) has 3 steps and gives 5, 4 or 3.
    const auto steps = int64_t(Bits() % uint64_t(std::abs(int64_t(high) - low)));
    return int(low < high ? low + steps : low - steps);
}

float RandomGenerator::Range(float low, float high) { return low + (high - low) * Value(); }

Vec3 RandomGenerator::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.f, 2 * kPi);
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

Quat RandomGenerator::Rotation() {
    const float split = Value();
    const float first = Range(0.f, 2 * kPi);
    const float second = Range(0.f, 2 * kPi);
    const float a = std::sqrt(1 - split), b = std::sqrt(split);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace engine
