/*
 * Draws small scenes and reads single pixels back to check shapes, clipping, textures, world text
 * and button feedback. A large blue image fills the canvas from the start, so a point that nothing
 * covers reads blue. Tests of world text switch that canvas off and give the camera a blue
 * background instead. ExpectColors captures a new frame at each call, so a test can change the
 * scene between calls.
 */
#include "engine/Ui.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/text/WorldText.h"
#include "support/TouchTest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite;

class PainterTest : public support::TouchTest {
protected:
    PainterTest() { AddImage(root, {}, {2000, 2000}, kBlue); }

    static Image& AddImage(GameObject& parent, Vec2 position, Vec2 size, Color color, Sprite sprite = {}) {
        auto& image = parent.AddChild("Image").Add<Image>(std::move(sprite));
        image.rect.SetSize(size);
        image.rect.SetAnchoredPosition(position);
        image.color = color;
        return image;
    }
    /// Points are canvas pixels from the middle of the screen.
    static void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap picture = CaptureFrame().picture;
        for (const auto& [point, color] : expected) {
            // The picture is 540 by 960, half the canvas size, with y downwards: the point (0,
            // 690) is read at pixel (270, 135).
            const Color seen = picture.Pixel(270 + int(point.x / 2), 480 - int(point.y / 2));
            EXPECT_LT(Distance({seen.r, seen.g, seen.b}, {color.r, color.g, color.b}), 0.03f)
                << point.x << ", " << point.y;
        }
    }

    GameObject& root = GameObject::Create("Canvas").Add<Canvas>().gameObject;
};

// Each shape gets points just inside and just outside its edge. At (90, 690) the point is in the
// square but about 127 from the circle's middle, past its radius of 100. A quarter of the 400 wide
// bar ends at x = -100, between the two points read there, and a quarter of the dial is its upper
// right part.
TEST_F(PainterTest, RoundsFillsMasksAndFades) {
    AddImage(root, {0, 600}, {200, 200}, kRed, Shape{.radius = Shape::kRound});
    AddImage(root, {0, 300}, {400, 100}, kRed).SetFillAmount(0.25f);
    Image& dial = AddImage(root, {0, 0}, {200, 200}, kRed);
    dial.fill = Fill::Radial;
    dial.SetFillAmount(0.25f);
    GameObject& window = AddImage(root, {0, -300}, {100, 100}, kRed).gameObject;
    window.Add<Mask>();
    AddImage(window, {}, {400, 40}, kGreen);
    AddImage(root, {0, -600}, {100, 100}, kRed).gameObject.Add<CanvasGroup>().alpha = 0.5f;

    ExpectColors({{{0, 690}, kRed},
                  {{90, 690}, kBlue},
                  {{-110, 300}, kRed},
                  {{-90, 300}, kBlue},
                  {{50, 50}, kRed},
                  {{-50, 50}, kBlue},
                  {{50, -50}, kBlue},
                  {{40, -300}, kGreen},
                  {{60, -300}, kBlue},
                  {{0, -600}, {0.5f, 0, 0.5f}}});
}

TEST_F(PainterTest, ShowsEachTextureUpright) {
    for (const auto& [x, top] : {std::pair{-200, kRed}, {200, kGreen}}) {
        Bitmap bitmap(1, 2);
        // The lower pixel stays unset, so the blue behind must show there; an image drawn upside
        // down would swap the two.
        bitmap.SetPixel(0, 0, top);
        AddImage(root, {x, 0}, {200, 200}, kWhite, Texture::FromBitmap(bitmap));
    }
    ExpectColors({{{-200, 90}, kRed}, {{200, 90}, kGreen}, {{200, -90}, kBlue}});
}

TEST_F(PainterTest, WorldTextReadsFromLeftToRightOnItsOwnLayer) {
    root.SetActive(false);
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    camera.background = kBlue;
    // This is half the height in view, so one world unit is one canvas pixel and the points can be
    // given as usual.
    camera.orthographicSize = 960;
    auto& text = GameObject::Create("Text").Add<WorldText>("<color=#FF0000>I</color>I", 800.f);
    text.transform.SetPosition({0, 0, 10});
    ExpectColors({{{-100, 0}, kRed}, {{100, 0}, kWhite}, {{100, 400}, kBlue}});
    // With no layer left to draw, even the text has to vanish.
    camera.cullingMask = 0;
    ExpectColors({{{100, 0}, kBlue}});
}

TEST_F(PainterTest, WorldTextFadesBehindAShieldAndAsItNearsTheCamera) {
    root.SetActive(false);
    GameObject::Create("Camera").Add<Camera>().background = kBlue;
    auto& text = GameObject::Create("Text").Add<WorldText>("I", 1.f);
    text.transform.SetPosition({0, 0, 10});
    ExpectColors({{{0, 0}, kWhite}});
    // Too far to read, it would only pile into the labels beside it; large, it keeps to the largest size a label takes.
    text.transform.SetPosition({0, 0, 90});
    ExpectColors({{{0, 0}, kBlue}});
    text.transform.SetPosition({0, 0, 20});
    // At twice the first distance the letter still reaches 24 above the middle.
    ExpectColors({{{0, 24}, kWhite}});
    text.transform.SetPosition({0, 0, 11});
    ExpectColors({{{0, 0}, kWhite}, {{0, 50}, kBlue}});
    text.transform.SetPosition({0, 0, 10});

    // The root canvas is off, so the shield needs one of its own.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    auto& shield = canvas.AddChild("Shield").Add<WorldTextShield>();
    shield.rect.SetSize({300, 300});
    ExpectColors({{{0, 0}, kBlue}});
    // Moved clear of the text, the shield must let it come back.
    shield.rect.SetAnchoredPosition({0, 700});
    ExpectColors({{{0, 0}, kWhite}});

    text.transform.SetPosition({0, 0, 2});
    ExpectColors({{{0, 0}, kBlue}});

    // A sign painted on a model stays whole, near the camera and behind a shield alike.
    text.floats = false;
    ExpectColors({{{0, 0}, kWhite}});
    shield.rect.SetAnchoredPosition({});
    ExpectColors({{{0, 0}, kWhite}});
}

TEST_F(PainterTest, AHeldButtonIsSquashedAndSpringsBack) {
    AddImage(root, {}, {400, 400}, kRed).gameObject.Add<Button>();
    Touch(TouchPhase::Down, {540, 960});
    RunSeconds(0.1);
    // The image reaches 200 from its middle. While held, its edge has to lie between 150 and 190.
    ExpectColors({{{0, 190}, kBlue}, {{0, 150}, kRed}});
    Touch(TouchPhase::Up, {540, 960});
    RunSeconds(0.5);
    ExpectColors({{{0, 190}, kRed}});
}

TEST_F(PainterTest, LosesNothingWhenTheAtlasFillsUpInsideAFrame) {
    // The first and the last icon sit at y = 800, clear of the large ones, which reach 500. The
    // large ones use up the atlas between them, so the red one shows that earlier images survive
    // and the green one that later ones still find room.
    AddImage(root, {-400, 800}, {100, 100}, kRed, Sprite::Icon("plus"));
    int largeIcons = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("icons"))) {
        if (++largeIcons <= 17) AddImage(root, {}, {1000, 1000}, kWhite, Sprite::Icon(file.path().stem()));
    }
    AddImage(root, {400, 800}, {100, 100}, kGreen, Sprite::Icon("close"));
    ExpectColors({{{-400, 800}, kRed}, {{400, 800}, kGreen}});
}

}  // namespace
}  // namespace engine
