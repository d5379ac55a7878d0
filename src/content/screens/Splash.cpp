/*
 * Draws the splash in layers from back to front: backdrop, rays, a burst of balls, the title and a
 * spinning sign. The caller gets the sign's object.
 */
#include "content/screens/Splash.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

void AddBall(Parent parent, Vec2 at, float size, Color color) {
    const Shape ball{.radius = Shape::kRound,
                     .top = Lighter(color, 0.25f),
                     .bottom = Darker(color, 0.2f),
                     .outline = 7,
                     .outlineColor = kInk};
    Image& image = AddImage(parent, "Ball", ball, At(at.x, at.y, Vec2(size)));
    // The shine scales with the ball: at size 290 it is about 70 wide and sits 49 to the left and
    // 58 up.
    AddImage(image, "Shine", Flat(kWhite.WithAlpha(0.75f), Shape::kRound),
             At(-size * 0.17f, size * 0.2f, Vec2(size * 0.24f)));
}

void AddBurst(Parent parent, const Place& place) {
    constexpr Color kColors[] = {kYellow, kGreen, kPink, kOrange, kTeal, kPurple, kWhite};
    // About 137.5 degrees in radians. Turning by it each time spreads the balls around without
    // lining them up in spokes.
    constexpr float kGoldenAngle = 2.39996f;
    GameObject& burst = AddGroup(parent, "Burst", place);
    // Counts down so that the far, small balls are drawn first: number 20 has reach 405 and size
    // 52, number 0 has 205 and 132.
    for (int i = 20; i >= 0; --i) {
        const float angle = float(i) * kGoldenAngle, reach = 205 + 10.f * float(i);
        AddBall(burst, Vec2{std::cos(angle), std::sin(angle)} * reach, 132 - 4.f * float(i), kColors[i % 7]);
    }
    AddBall(burst, {}, 290, kRed);
}

}  // namespace

GameObject& AddSplash(Parent parent) {
    Image& backdrop = AddBackdrop(parent);
    AddRays(backdrop, At(0, 260, {1700, 1700}), kWhite.WithAlpha(0.4f));
    AddBurst(backdrop, At(0, 260));
    AddLabel(backdrop, "VORRKAL", At(0, -290, {980, 260}), kPrize.Size(230));
    GameObject& sign = AddIcon(backdrop, "loading", At(0, -540, {120, 120})).gameObject;
    sign.Add<Spin>(300);
    return sign;
}

}  // namespace vorrkal
