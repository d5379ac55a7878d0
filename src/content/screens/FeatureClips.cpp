/*
 * Paints video clips in code, one frame at a time. The clip holds a function that turns a frame
 * number into a time `t` from 0 to 1, paints the road, one scene and the dark corners on a new
 * Sketch, and gives back its pixels. Nothing is carried from one frame to the next, so frames may
 * be asked for in any order and the same number gives the same picture. Within a frame the order
 * of the calls is the depth: what is drawn later covers what was drawn before.
 */
#include "content/screens/FeatureClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/ui/Theme.h"
#include "foundation/Engine.h"

namespace vorrkal {

namespace {

using namespace theme;

// The size is in pixels. 60 frames at 20 a second make three seconds; since the scenes run on `t`,
// changing either number changes the speed of the motion but not its path.
constexpr int kWidth = 370, kHeight = 210, kFrames = 60;
constexpr float kFramesPerSecond = 20;
// Y grows downwards. The road runs from 42 to 168, so its middle is 105, which is also the middle
// of the 210 pixel frame.
constexpr float kRoadTop = 42, kRoadBottom = 168, kMiddle = (kRoadTop + kRoadBottom) / 2, kItemX = 200;
constexpr float kRail = 9, kBallRadius = 11;
/// The balls of the road, in the colours of the first skin.
constexpr std::array<Color, 5> kBallColors{kRed, kBlue, kYellow, kGreen, kPurple};
constexpr Color kShade = Color::Hex(0x262350);

// A straight ramp held to 0 and 1. The shapes pass it a distance in pixels, so an edge fades over
// one pixel instead of showing steps.
float Smooth(float edge) { return std::clamp(edge, 0.f, 1.f); }

/// A frame painted with soft-edged shapes, shaded balls and gradients, each blended over what is below by its alpha:
/// the same glossy toys as the game's own screens, seen from above.
class Sketch {
public:
    Sketch() : bitmap(kWidth, kHeight) {}

    /// Top to bottom.
    void Gradient(float top, float bottom, Color from, Color to) {
        // Every painting loop is clipped to the frame like this, because Blend does not check its
        // coordinates.
        for (int y = std::max(0, int(top)); y < std::min(kHeight, int(std::ceil(bottom))); ++y) {
            // The divisor is at least 1, so a range without height does not divide by zero. From 0
            // to 210, row 105 gets the even mix of both colours.
            const Color color = Lerp(from, to, (float(y) - top) / std::max(bottom - top, 1.f));
            for (int x = 0; x < kWidth; ++x) Blend(x, y, color);
        }
    }
    /// A rounded box whose colour runs from `top` to `bottom`.
    void Box(float left, float top, float right, float bottom, float radius, Color upper, Color lower) {
        const Vec2 centre{(left + right) / 2, (top + bottom) / 2}, half{(right - left) / 2, (bottom - top) / 2};
        // A corner cannot be rounder than half the shorter side. Without the limit `half - radius`
        // below would turn negative and the distance would be wrong.
        radius = std::min({radius, half.x, half.y});
        // One pixel more on each side leaves room for the soft edge.
        for (int y = std::max(0, int(top - 1)); y < std::min(kHeight, int(std::ceil(bottom + 1))); ++y)
            for (int x = std::max(0, int(left - 1)); x < std::min(kWidth, int(std::ceil(right + 1))); ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                // The signed distance from the rounded outline, negative inside.
                const Vec2 q = glm::abs(p - centre) - (half - radius);
                // The first part measures outside the inner box left by taking off the radius, the
                // second inside it. For a box from 0 to 20 with radius 5, the pixel centre (19.5,
                // 10.5) gives 4.5 + 0 - 5 = -0.5 and is fully covered, while (20.5, 10.5) gives
                // 0.5 and is not painted.
                const float outside = glm::length(glm::max(q, Vec2{})) + std::min(std::max(q.x, q.y), 0.f) - radius;
                const float coverage = Smooth(0.5f - outside);
                if (coverage <= 0) continue;
                const Color color = Lerp(upper, lower, (p.y - top) / std::max(bottom - top, 1.f));
                // Coverage scales the alpha, so a pixel on the edge keeps part of what lies below.
                Blend(x, y, color.WithAlpha(color.a * coverage));
            }
    }
    void Box(float left, float top, float right, float bottom, float radius, Color color) {
        Box(left, top, right, bottom, radius, color, color);
    }
    // A box whose radius is half its side has no straight edge left, so it is a circle.
    void Disc(float cx, float cy, float radius, Color color) {
        Box(cx - radius, cy - radius, cx + radius, cy + radius, radius, color);
    }
    /// A lit sphere: its colour, darker towards its lower right, a rim and a white gleam, over a soft shadow.
    void Sphere(float cx, float cy, float radius, Color color, float shadow = 1) {
        // Keeps the divisions by the radius below away from zero. DrawLava gets here, as its
        // sunken balls shrink to radius 0.
        if (radius <= 0.5f) return;
        Disc(cx + radius * 0.25f, cy + radius * 0.45f, radius * 1.05f, kShade.WithAlpha(0.22f * shadow));
        // Towards the light: left, up (y is negative upwards) and out of the picture to the
        // viewer.
        const Vec3 light = glm::normalize(Vec3{-0.45f, -0.6f, 0.66f});
        for (int y = std::max(0, int(cy - radius - 1)); y < std::min(kHeight, int(cy + radius + 2)); ++y)
            for (int x = std::max(0, int(cx - radius - 1)); x < std::min(kWidth, int(cx + radius + 2)); ++x) {
                const Vec2 d = (Vec2{float(x) + 0.5f, float(y) + 0.5f} - Vec2{cx, cy}) / radius;
                const float r2 = glm::dot(d, d);
                const float coverage = Smooth((1 - std::sqrt(r2)) * radius + 0.5f);
                if (coverage <= 0) continue;
                // The height of a unit sphere over this pixel. Pixels of the soft rim can lie just
                // outside the circle, where `1 - r2` is negative, hence the limit before the root.
                const Vec3 normal{d, std::sqrt(std::max(1 - r2, 0.f))};
                // 0.42 is the light left in the shade. The last term darkens mainly the rim:
                // halfway out `r2` is 0.25 and it takes off 0.0125, at the rim 0.2.
                const float lit = 0.42f + 0.7f * std::max(glm::dot(normal, light), 0.f) - 0.2f * r2 * r2;
                // The light mirrored towards the viewer. The power of 16 narrows it to a small
                // spot.
                const float gleam =
                    0.8f * std::pow(std::max(glm::dot(glm::reflect(-light, normal), Vec3{0, 0, 1}), 0.f), 16);
                // Light and gleam together can pass 1, and Blend would then overflow the byte of
                // the channel, so each channel is held to 1 here.
                const Color shaded{std::min(color.r * lit + gleam, 1.f), std::min(color.g * lit + gleam, 1.f),
                                   std::min(color.b * lit + gleam, 1.f), color.a * coverage};
                Blend(x, y, shaded);
            }
        // The glossy fleck of the game's buttons and balls.
        Box(cx - radius * 0.62f, cy - radius * 0.7f, cx - radius * 0.08f, cy - radius * 0.38f, radius * 0.2f,
            Color{1, 1, 1, 0.55f * color.a}, Color{1, 1, 1, 0.1f * color.a});
    }
    /// A ball of the road, with the white spots of the first skin.
    void Ball(float cx, float cy, float radius, Color color) {
        Sphere(cx, cy, radius, color);
        // The spots are placed and sized in units of the radius, so they shrink with the ball.
        for (const Vec2 spot : {Vec2{-0.35f, -0.3f}, Vec2{0.4f, 0.05f}, Vec2{-0.1f, 0.45f}})
            Disc(cx + spot.x * radius, cy + spot.y * radius, radius * 0.22f, Color{1, 1, 1, 0.9f * color.a});
    }
    /// Soft dark corners, as a lens gives.
    void Vignette() {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The squared distance from the centre is 0.5 in a corner, which gives the full
                // 0.35 of shade. In the middle of a side it is 0.25, which gives 0.13 * 4 = 0.52
                // of that, and below 0.12 there is no shade.
                const Vec2 at{float(x) / kWidth - 0.5f, float(y) / kHeight - 0.5f};
                Blend(x, y, kShade.WithAlpha(0.35f * Smooth((glm::dot(at, at) - 0.12f) * 4)));
            }
    }
    // Moves the pixels out, so nothing may be drawn on this sketch afterwards.
    Bitmap Done() { return std::move(bitmap); }

private:
    // The caller must keep `x` and `y` inside the frame and the colour between 0 and 1. A byte of
    // 100 under half-transparent white becomes 50 + 127.5, rounded to 178.
    void Blend(int x, int y, Color color) {
        uint8_t* pixel = &bitmap.rgba[(size_t(y) * kWidth + size_t(x)) * 4];
        const float channels[] = {color.r, color.g, color.b};
        for (int i = 0; i < 3; ++i)
            pixel[i] = uint8_t(std::lround(float(pixel[i]) * (1 - color.a) + channels[i] * 255 * color.a));
        // The frame stays opaque, whatever the alpha of the paint.
        pixel[3] = 255;
    }

    Bitmap bitmap;
};

/// One rail: orange and rounded, lit from above, with the white dashes of the game's rails.
void DrawRail(Sketch& sketch, float top) {
    // The rail runs 10 pixels past both sides, so its rounded ends fall outside the frame and it
    // seems to go on.
    sketch.Box(-10, top + 2, kWidth + 10, top + kRail + 3, kRail / 2, kShade.WithAlpha(0.25f));
    sketch.Box(-10, top, kWidth + 10, top + kRail, kRail / 2, Lighter(kOrange, 0.3f), Darker(kOrange, 0.2f));
    for (float x = 8; x < kWidth; x += 40)
        sketch.Box(x, top + 2.5f, x + 14, top + kRail - 2.5f, 2, Color{1, 1, 1, 0.9f});
}

// Paints from the back: grass, bushes, the shadow of the road, the road, its marks and last the
// rails over its edges.
void DrawRoad(Sketch& sketch) {
    sketch.Gradient(0, kHeight, Lighter(kGreen, 0.25f), Darker(kGreen, 0.1f));
    for (const Vec2 bush : {Vec2{40, 14}, Vec2{150, 22}, Vec2{300, 10}, Vec2{90, 196}, Vec2{250, 192}, Vec2{345, 200}})
        sketch.Sphere(bush.x, bush.y, 13, Darker(kGreen, 0.05f), 0.6f);
    sketch.Box(-10, kRoadTop + 4, kWidth + 10, kRoadBottom + 6, 6, kShade.WithAlpha(0.2f));
    sketch.Box(-10, kRoadTop, kWidth + 10, kRoadBottom, 0, kCream, Darker(kCream, 0.08f));
    for (float x = 14; x < kWidth; x += 50)
        for (float y : {kMiddle - 28, kMiddle + 16})
            sketch.Box(x, y, x + 22, y + 12, 6, Darker(kCream, 0.12f).WithAlpha(0.6f));
    // This rail covers 35 to 44 and the lower one 166 to 175, so each overlaps the road by 2
    // pixels and no grass shows between them.
    DrawRail(sketch, kRoadTop - kRail + 2);
    DrawRail(sketch, kRoadBottom - 2);
}

/// Where a thrown ball is at `t` (0 to 1 over the clip): it rolls in from the left and slows down.
float Rolled(float t, float to = kWidth + 40) {
    // `t` must stay within 0 and 1, since past 1 the curve turns back; callers that speed it up
    // therefore limit it. With the default end of 410, half the time gives 0.75 of the way, or x =
    // 302.5.
    const float eased = 1 - (1 - t) * (1 - t);
    return -20 + (to + 20) * eased;
}

Color BallColor(int index) { return kBallColors[size_t(index) % kBallColors.size()]; }

void DrawLava(Sketch& sketch, float t) {
    const float glow = 0.5f + 0.5f * std::sin(t * 20);
    sketch.Box(kItemX - 44, kRoadTop + 4, kItemX + 44, kRoadBottom - 4, 18, Darker(kRed, 0.35f));
    sketch.Box(kItemX - 38, kRoadTop + 10, kItemX + 38, kRoadBottom - 10, 14, kYellow, kOrange);
    sketch.Box(kItemX - 30, kRoadTop + 18, kItemX + 30, kRoadBottom - 18, 10, kRed.WithAlpha(0.35f + 0.3f * glow));
    for (int i = 0; i < 4; ++i) {
        // Each bubble runs twice through its life in a clip, 0.27 after the one before. It grows
        // from 3 to 8 pixels while it fades, so its jump back to the start does not show.
        const float phase = std::fmod(t * 2 + float(i) * 0.27f, 1.f);
        sketch.Sphere(kItemX - 20 + float(i % 2) * 36, kRoadTop + 30 + float(i) * 22, 3 + 5 * phase,
                      Lighter(kYellow, 0.4f).WithAlpha(1 - phase), 0);
    }
    for (int i = 0; i < 3; ++i) {
        // The balls follow each other 0.12 apart. The factor 1.3 makes up for the delay: the last
        // one reaches 1.3 - 0.24, which is held to 1, before the clip ends.
        const float x = Rolled(std::clamp(t * 1.3f - float(i) * 0.12f, 0.f, 1.f));
        const float y = kMiddle + float(i - 1) * 34;
        // Sinking starts at x = 160 and ends at 200. At 180 the ball has half its radius and is
        // halfway to orange.
        const float sunk = std::clamp((x - (kItemX - 40)) / 40, 0.f, 1.f);
        // Rolled carries on to the far side of the road, so the ball is held at the middle of the
        // lava.
        sketch.Ball(std::min(x, kItemX), y, kBallRadius * (1 - sunk), Lerp(BallColor(i), kOrange, sunk));
    }
}

void DrawJelly(Sketch& sketch, float t) {
    const float wobble = 1 + 0.06f * std::sin(t * 30);
    const Color jelly = Color::Hex(0x3FE05A);
    sketch.Sphere(kItemX, kMiddle, 36 * wobble, jelly.WithAlpha(0.9f));
    sketch.Sphere(kItemX, kMiddle - 4, 10, kRed, 0.3f);  // The cherry on top.
    const float x = Rolled(t);
    // One ball until it reaches the centre of the jelly, three tinted ones from there on.
    if (x < kItemX) return sketch.Ball(x, kMiddle, kBallRadius, kBlue);
    // The outer balls part by 0.45 pixels for each pixel rolled, up to 45 at x = 300. That puts
    // them at y = 60 and 150, still on the road.
    const float spread = (x - kItemX) * 0.45f;
    for (int i = -1; i <= 1; ++i)
        sketch.Ball(x, kMiddle + float(i) * std::min(spread, 45.f), kBallRadius, Lerp(kBlue, jelly, 0.6f));
}

void DrawFishTrap(Sketch& sketch, float t) {
    const float x = Rolled(std::min(t * 1.4f, 1.f), kItemX);
    // The jaws start to close when the ball is 20 pixels short of the centre and are shut when it
    // arrives. From then on the ball is no longer drawn.
    const float closed = std::clamp((x - (kItemX - 20)) / 20, 0.f, 1.f);
    const float gap = 55 * (1 - closed);
    const Color jaw = Color::Hex(0x4A5078);
    if (closed < 1) sketch.Ball(x, kMiddle, kBallRadius, kRed);
    for (const float side : {-1.f, 1.f}) {
        const float inner = kMiddle + side * gap, outer = inner + side * 28;
        // For the upper jaw `outer` is the smaller y, for the lower one `inner` is. Box needs its
        // top first, so the two are sorted, and so are the ends of the teeth, which point to the
        // middle.
        sketch.Box(kItemX - 32, std::min(inner, outer), kItemX + 32, std::max(inner, outer), 9, Lighter(jaw, 0.3f),
                   Darker(jaw, 0.25f));
        for (float tooth = kItemX - 26; tooth < kItemX + 26; tooth += 13)
            sketch.Box(tooth, std::min(inner, inner - side * 8), tooth + 7, std::max(inner, inner - side * 8), 3,
                       kWhite);
    }
}

void DrawMultiplierBall(Sketch& sketch, float t) {
    const float x = Rolled(std::min(t * 1.6f, 1.f), kItemX - 2 * kBallRadius);
    // Stays 0 until `t` is 0.45 and reaches 1 with the last frame. While it is 0 only the golden
    // ball and the thrown one are drawn; after that the flash and the fan take their place.
    const float burst = std::clamp((t - 0.45f) / 0.55f, 0.f, 1.f);
    if (burst == 0) {
        sketch.Disc(kItemX, kMiddle, 26 + 3 * std::sin(t * 25), kYellow.WithAlpha(0.35f));
        sketch.Sphere(kItemX, kMiddle, kBallRadius * 1.5f, kGold);
        return sketch.Ball(x, kMiddle, kBallRadius, kBlue);
    }
    sketch.Disc(kItemX, kMiddle, 60 * burst, kYellow.WithAlpha(0.5f * (1 - burst)));
    for (int i = 0; i < 7; ++i) {
        // The seven balls spread from -0.96 to 0.96 radians, with ball 3 going straight on. They
        // start fast and slow down: halfway through the burst they are 112.5 of the 150 pixels
        // out.
        const float angle = (float(i) - 3) * 0.32f;
        const float reach = 150 * (1 - (1 - burst) * (1 - burst));
        sketch.Ball(kItemX + std::cos(angle) * reach, kMiddle + std::sin(angle) * reach * 0.7f, kBallRadius,
                    BallColor(i));
    }
}

/// The thrown ball rolls under the magnet, takes its pull, and draws the waiting balls in behind it.
void DrawMagnet(Sketch& sketch, float t) {
    constexpr float kMagnetX = 110;
    const float x = Rolled(t, kWidth - 40);
    // No pull until the ball passes the magnet at x = 110, then it grows to full at 170.
    const float pulling = std::clamp((x - kMagnetX) / 60, 0.f, 1.f);
    constexpr std::array<Vec2, 5> kWaiting{{{220, 70}, {250, 140}, {290, 62}, {310, 150}, {330, 100}}};
    for (size_t i = 0; i < kWaiting.size(); ++i) {
        const Vec2 home = kWaiting[i];
        // Places in the trail: 26 pixels behind the ball, then 20 more for each next one, by turns
        // above and below the middle and ever further from it.
        const Vec2 behind{x - 26 - float(i) * 20, kMiddle + (float(i % 2) * 2 - 1) * (10 + float(i) * 4)};
        // A waiting ball feels the pull once the thrown one is within 90 pixels to its left and
        // has joined the trail at 10. The first, at 220, moves while x goes from 130 to 210.
        const float drawn = pulling * std::clamp((x - home.x + 90) / 80, 0.f, 1.f);
        // The cubic starts and ends without speed, so the balls do not jerk.
        const Vec2 at = Lerp(home, behind, drawn * drawn * (3 - 2 * drawn));
        sketch.Ball(at.x, at.y, kBallRadius, BallColor(int(i) + 1));
    }
    if (pulling > 0) sketch.Disc(x, kMiddle, kBallRadius * (1.8f + 0.2f * std::sin(t * 30)), kPink.WithAlpha(0.35f));
    sketch.Ball(x, kMiddle, kBallRadius, pulling > 0 ? kPink : kBlue);

    const Color red = kRed, silver = kSilver;
    // The magnet is painted after the balls, so they pass under it.
    sketch.Box(kMagnetX - 28, 6, kMagnetX + 28, 24, 9, Lighter(red, 0.25f), Darker(red, 0.2f));
    for (const float side : {-1.f, 1.f}) {
        const float left = kMagnetX + side * 19 - 9;
        sketch.Box(left, 14, left + 18, 34, 4, Lighter(red, 0.25f), Darker(red, 0.2f));
        sketch.Box(left, 32, left + 18, 44, 4, kWhite, silver);
    }
    sketch.Box(kMagnetX - 40, kRoadTop + 2, kMagnetX + 40, kRoadBottom - 2, 12, kPink.WithAlpha(0.12f));
}

Bitmap DrawFrame(FeatureScene scene, int frame) {
    Sketch sketch;
    // Dividing by one less than the count gives the last frame exactly 1, so each motion comes to
    // its end.
    const float t = float(frame) / float(kFrames - 1);
    DrawRoad(sketch);
    switch (scene) {
        case FeatureScene::Lava: DrawLava(sketch, t); break;
        case FeatureScene::Jelly: DrawJelly(sketch, t); break;
        case FeatureScene::FishTrap: DrawFishTrap(sketch, t); break;
        case FeatureScene::MultiplierBall: DrawMultiplierBall(sketch, t); break;
        case FeatureScene::Magnet: DrawMagnet(sketch, t); break;
    }
    // Last, so that the corners darken the scene as well as the road.
    sketch.Vignette();
    return sketch.Done();
}

}  // namespace

VideoClipPtr MakeFeatureClip(FeatureScene scene) {
    // `scene` is captured by value, since the clip draws after this call has returned. Its number
    // is also part of the clip's name, so reordering the scenes changes the names.
    return std::make_shared<VideoClip>("feature " + std::to_string(int(scene)), kFrames, kFramesPerSecond,
                                       [scene](int frame) { return DrawFrame(scene, frame); });
}

}  // namespace vorrkal
