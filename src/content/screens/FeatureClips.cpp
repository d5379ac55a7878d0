#include "content/screens/FeatureClips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ui/Theme.h"
#include "foundation/Engine.h"

namespace vorrkal {

namespace {

constexpr int kWidth = 370, kHeight = 210, kFrames = 60;
constexpr float kFramesPerSecond = 20;
constexpr float kRoadTop = 45, kRoadBottom = 165, kMiddle = (kRoadTop + kRoadBottom) / 2, kItemX = 200;
constexpr float kBallRadius = 11;
constexpr Color kGrass = Color::Hex(0x7FD957), kRoad = Color::Hex(0xC9D3E6), kRail = Color::Hex(0x8591AD);
constexpr Color kBall = Color::Hex(0xFFFFFF), kShade = Color::Hex(0x39408F);

/// A frame drawn with plain shapes, each blended over what is below by its alpha, with soft edges.
class Sketch {
public:
    Sketch() : bitmap(kWidth, kHeight) {}

    void Fill(Color color) { Box(0, 0, kWidth, kHeight, color); }
    void Box(float left, float top, float right, float bottom, Color color) {
        for (int y = std::max(0, int(top)); y < std::min(kHeight, int(std::ceil(bottom))); ++y)
            for (int x = std::max(0, int(left)); x < std::min(kWidth, int(std::ceil(right))); ++x) Blend(x, y, color);
    }
    void Disc(float cx, float cy, float radius, Color color) {
        if (radius <= 0) return;
        for (int y = std::max(0, int(cy - radius - 1)); y < std::min(kHeight, int(cy + radius + 2)); ++y)
            for (int x = std::max(0, int(cx - radius - 1)); x < std::min(kWidth, int(cx + radius + 2)); ++x) {
                const float edge = radius - std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
                if (edge > 0) Blend(x, y, color.WithAlpha(color.a * std::min(edge, 1.f)));
            }
    }
    /// A ball with its shadow and a highlight.
    void Ball(float cx, float cy, float radius, Color color = kBall) {
        Disc(cx + 2, cy + 3, radius, kShade.WithAlpha(0.25f));
        Disc(cx, cy, radius, color);
        Disc(cx - radius * 0.35f, cy - radius * 0.35f, radius * 0.3f, Color{1, 1, 1, 0.8f});
    }
    Bitmap Done() { return std::move(bitmap); }

private:
    void Blend(int x, int y, Color color) {
        uint8_t* pixel = &bitmap.rgba[(size_t(y) * kWidth + size_t(x)) * 4];
        const float channels[] = {color.r, color.g, color.b};
        for (int i = 0; i < 3; ++i)
            pixel[i] = uint8_t(std::lround(float(pixel[i]) * (1 - color.a) + channels[i] * 255 * color.a));
        pixel[3] = 255;
    }

    Bitmap bitmap;
};

void DrawRoad(Sketch& sketch) {
    sketch.Fill(kGrass);
    sketch.Box(0, kRoadTop - 6, kWidth, kRoadBottom + 6, kRail);
    sketch.Box(0, kRoadTop, kWidth, kRoadBottom, kRoad);
    for (float x = 10; x < kWidth; x += 60) sketch.Box(x, kMiddle - 2, x + 30, kMiddle + 2, Color{1, 1, 1, 0.6f});
}

/// Where a thrown ball is at `t` (0 to 1 over the clip): it rolls in from the left and slows down.
float Rolled(float t, float to = kWidth + 40) {
    const float eased = 1 - (1 - t) * (1 - t);
    return -20 + (to + 20) * eased;
}

void DrawLava(Sketch& sketch, float t) {
    const float glow = 0.5f + 0.5f * std::sin(t * 20);
    sketch.Box(kItemX - 40, kRoadTop, kItemX + 40, kRoadBottom, theme::kOrange);
    sketch.Box(kItemX - 30, kRoadTop + 8, kItemX + 30, kRoadBottom - 8, theme::kRed.WithAlpha(0.4f + 0.3f * glow));
    for (int i = 0; i < 3; ++i) {
        const float x = Rolled(std::clamp(t * 1.3f - float(i) * 0.12f, 0.f, 1.f));
        const float y = kMiddle + float(i - 1) * 32;
        const float sunk = std::clamp((x - (kItemX - 40)) / 40, 0.f, 1.f);
        sketch.Ball(std::min(x, kItemX), y, kBallRadius * (1 - sunk), sunk > 0 ? theme::kOrange : kBall);
    }
}

void DrawJelly(Sketch& sketch, float t) {
    const float wobble = 1 + 0.06f * std::sin(t * 30);
    sketch.Disc(kItemX, kMiddle, 34 * wobble, theme::kGreen.WithAlpha(0.85f));
    sketch.Disc(kItemX - 10, kMiddle - 12, 10, Color{1, 1, 1, 0.5f});
    const float x = Rolled(t);
    if (x < kItemX) return sketch.Ball(x, kMiddle, kBallRadius);
    const float spread = (x - kItemX) * 0.45f;
    for (int i = -1; i <= 1; ++i) sketch.Ball(x, kMiddle + float(i) * std::min(spread, 45.f), kBallRadius);
}

void DrawFishTrap(Sketch& sketch, float t) {
    const float x = Rolled(std::min(t * 1.4f, 1.f), kItemX);
    const float closed = std::clamp((x - (kItemX - 20)) / 20, 0.f, 1.f);
    const float gap = 55 * (1 - closed);
    const Color jaw = Color::Hex(0x3A3F5C);
    if (closed < 1) sketch.Ball(x, kMiddle, kBallRadius);
    sketch.Box(kItemX - 30, kMiddle - gap - 26, kItemX + 30, kMiddle - gap, jaw);
    sketch.Box(kItemX - 30, kMiddle + gap, kItemX + 30, kMiddle + gap + 26, jaw);
    for (float tooth = kItemX - 26; tooth < kItemX + 26; tooth += 13) {
        sketch.Box(tooth, kMiddle - gap, tooth + 6, kMiddle - gap + 8, kBall);
        sketch.Box(tooth + 6, kMiddle + gap - 8, tooth + 12, kMiddle + gap, kBall);
    }
}

void DrawMultiplierBall(Sketch& sketch, float t) {
    const float x = Rolled(std::min(t * 1.6f, 1.f), kItemX - 2 * kBallRadius);
    const float burst = std::clamp((t - 0.45f) / 0.55f, 0.f, 1.f);
    if (burst == 0) {
        sketch.Ball(kItemX, kMiddle, kBallRadius * 1.4f, theme::kYellow);
        return sketch.Ball(x, kMiddle, kBallRadius);
    }
    for (int i = 0; i < 7; ++i) {
        const float angle = (float(i) - 3) * 0.32f;
        const float reach = 150 * (1 - (1 - burst) * (1 - burst));
        sketch.Ball(kItemX + std::cos(angle) * reach, kMiddle + std::sin(angle) * reach * 0.7f, kBallRadius);
    }
}

void DrawMagnet(Sketch& sketch, float t) {
    const float mx = kItemX + 40;
    sketch.Box(mx - 26, 4, mx + 26, 30, theme::kRed);
    sketch.Box(mx - 26, 24, mx - 12, 40, Color{0.9f, 0.9f, 0.95f, 1});
    sketch.Box(mx + 12, 24, mx + 26, 40, Color{0.9f, 0.9f, 0.95f, 1});
    for (int i = 0; i < 5; ++i) {
        const float x = Rolled(std::clamp(t * 1.5f - float(i) * 0.1f, 0.f, 1.f), mx);
        const float pull = std::clamp((x - 60) / (mx - 60), 0.f, 1.f);
        const float home = kMiddle + float(i - 2) * 22;
        sketch.Ball(x - float(i) * pull * 4, home + (kRoadTop + 14 + float(i) * 4 - home) * pull, kBallRadius);
    }
}

Bitmap DrawFrame(FeatureScene scene, int frame) {
    Sketch sketch;
    DrawRoad(sketch);
    const float t = float(frame) / float(kFrames - 1);
    switch (scene) {
        case FeatureScene::Lava: DrawLava(sketch, t); break;
        case FeatureScene::Jelly: DrawJelly(sketch, t); break;
        case FeatureScene::FishTrap: DrawFishTrap(sketch, t); break;
        case FeatureScene::MultiplierBall: DrawMultiplierBall(sketch, t); break;
        case FeatureScene::Magnet: DrawMagnet(sketch, t); break;
    }
    return sketch.Done();
}

}  // namespace

VideoClipPtr MakeFeatureClip(FeatureScene scene) {
    return std::make_shared<VideoClip>("feature " + std::to_string(int(scene)), kFrames, kFramesPerSecond,
                                       [scene](int frame) { return DrawFrame(scene, frame); });
}

}  // namespace vorrkal
