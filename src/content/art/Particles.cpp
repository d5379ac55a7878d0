/*
 * Holds recipes for particle effects as plain settings, and one helper that puts such settings on
 * a child object. A recipe either throws a single burst or emits at a steady rate, and the curves
 * at the top shape how its particles grow and shrink. Callers may change the returned value, or
 * pass it through OnDemand or OverCanvas, before a system is made from it. The initialisers must
 * name the fields in their declared order, and a field left out keeps its default.
 */
#include "content/art/Particles.h"

namespace vorrkal::fx {
namespace {

constexpr Color kWhite{}, kClear = kWhite.WithAlpha(0);

// Keys are a share of the particle's life and a share of its size: it starts at 0.2, is full at a
// quarter of its life and ends at nothing, so it never vanishes abruptly.
Curve SwellAndShrink() { return {{0, 0.2f}, {0.25f, 1}, {1, 0}}; }
// Fast at first, then slower: a ring of diameter 5 is 0.75 wide at birth, 3.75 after 35% of its
// life and 5 at the end.
Curve Widen() { return {{0, 0.15f}, {0.35f, 0.75f}, {1, 1}}; }
// Keeps its size until 80% of its life has passed, so chips and coins stay readable while they
// fly.
Curve ShrinkAtTheEnd() { return {{0.8f, 1}, {1, 0}}; }

}  // namespace

// clang-format off
ParticleSettings Burst(std::vector<Color> colors, int count) {
    return {.burst = count, .life = {0.35f, 0.6f}, .size = {0.25f, 0.55f}, .speed = {7, 14}, .spread = 100,
            .gravity = 10, .drag = 4, .colors = std::move(colors)};
}

ParticleSettings Stars(Color color, int count) {
    return {.shape = ParticleShape::Star, .burst = count, .size = {0.6f, 1}, .speed = {7, 12}, .spread = 90,
            .gravity = 8, .drag = 3.5f, .spin = 300, .colors = {color}, .sizeOverLife = SwellAndShrink()};
}

ParticleSettings Sparks(Color color, int count) {
    // The second colour is halfway to white, which puts paler sparks among the plain ones.
    return {.burst = count, .life = {0.25f, 0.45f}, .size = {0.18f, 0.3f}, .speed = {12, 22}, .spread = 100,
            .gravity = 12, .drag = 4, .stretch = 0.07f, .colors = {color, Lerp(color, kWhite, 0.5f)}};
}

ParticleSettings Debris(std::vector<Color> colors, int count) {
    // There is no drag here and gravity is strong, so the chips fly up and drop in an arc, where
    // Burst slows down in the air.
    return {.shape = ParticleShape::Paper, .burst = count, .life = {0.7f, 1}, .size = {0.35f, 0.75f}, .speed = {7, 14},
            .spread = 60, .radius = 0.6f, .gravity = 28, .spin = 400, .colors = std::move(colors),
            .sizeOverLife = ShrinkAtTheEnd()};
}

ParticleSettings Puff(Color color, int count) {
    // Gravity below zero makes the puffs drift upwards; Fire does the same.
    return {.shape = ParticleShape::Puff, .burst = count, .life = {0.45f, 0.8f}, .size = {1, 1.8f}, .speed = {3, 7},
            .spread = 95, .radius = 0.3f, .gravity = -3, .drag = 4, .colors = {color}, .sizeOverLife = SwellAndShrink()};
}

ParticleSettings Shockwave(Color color, float diameter) {
    // A single particle that stands still: all the movement is its growth, so `diameter` is the
    // width it reaches at the end of its life. The colour holds for the first half and then fades
    // out, and Flash works the same way.
    return {.shape = ParticleShape::Ring, .burst = 1, .life = {0.45f}, .size = {diameter}, .speed = {0},
            .colors = {color}, .colorOverLife = {{kWhite, kWhite, kClear}}, .sizeOverLife = Widen(), .liesFlat = true};
}

ParticleSettings Flash(Color color, float diameter) {
    return {.shape = ParticleShape::Glow, .burst = 1, .life = {0.3f}, .size = {diameter}, .speed = {0},
            .colors = {color}, .colorOverLife = {{kWhite, kWhite, kClear}}, .sizeOverLife = Widen(), .glow = 0.3f};
}

ParticleSettings Confetti(int count) {
    return {.shape = ParticleShape::Paper, .burst = count, .life = {1.8f, 2.8f}, .size = {0.3f, 0.48f}, .speed = {8, 26},
            .spread = 38, .gravity = 9, .drag = 2.4f, .spin = 320,
            .colors = {Color::Hex(0xFF4F5E), Color::Hex(0xFFCE26), Color::Hex(0x5CD334), Color::Hex(0x2F9BFF),
                       Color::Hex(0x9D5CFF), Color::Hex(0xFF66B8)},
            .sizeOverLife = ShrinkAtTheEnd()};
}

ParticleSettings Coins(int count) {
    return {.shape = ParticleShape::Coin, .burst = count, .life = {0.7f, 1}, .size = {0.7f, 0.9f}, .speed = {9, 14},
            .spread = 32, .gravity = 26, .spin = 200, .colors = {Color::Hex(0xFFD230)}, .sizeOverLife = ShrinkAtTheEnd()};
}

ParticleSettings Sparkle(Color color, float radius) {
    // A rate in place of a burst keeps this going until it is stopped.
    return {.shape = ParticleShape::Sparkle, .rate = 9, .size = {0.5f, 1}, .speed = {0.2f, 0.8f}, .radius = radius,
            .colors = {color}, .sizeOverLife = SwellAndShrink()};
}

ParticleSettings Fire() {
    return {.rate = 28, .life = {0.35f, 0.55f}, .size = {0.55f, 0.95f}, .speed = {1.5f, 3}, .spread = 20,
            .radius = 0.3f, .gravity = -6,
            .colorOverLife = {{Color::Hex(0xFFE94D), Color::Hex(0xFF9422), Color::Hex(0xFF3B30, 0.7f)}},
            .sizeOverLife = SwellAndShrink()};
}

ParticleSettings Wind(Vec3 box, float speed) {
    // Speeds vary by a fifth either way, so 25 gives 20 to 30. The streaks fade in as well as out,
    // because they are born anywhere in the box and would otherwise pop into view.
    return {.rate = 30, .size = {0.12f, 0.2f}, .speed = {speed * 0.8f, speed * 1.2f}, .direction = kForward,
            .spread = 2, .box = box, .stretch = 0.14f, .colorOverLife = {{kClear, kWhite, kClear}}, .sizeOverLife = {}};
}
// clang-format on

ParticleSettings OnDemand(ParticleSettings settings) {
    settings.playsOnEnable = false;
    return settings;
}

// Clears `liesFlat` because Shockwave sets it to lie on the road, and a canvas has no ground to
// lie on. The settings come in by value, so the caller's own stay as they were.
ParticleSettings OverCanvas(ParticleSettings settings) {
    settings.overCanvas = true;
    settings.liesFlat = false;
    return settings;
}

}  // namespace vorrkal::fx

namespace vorrkal {

ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleSettings settings, const Placement& at) {
    return AddChild(parent, std::move(name), at).Add<ParticleSystem>(std::move(settings));
}

}  // namespace vorrkal
