/*
 * Draws small scenes and checks them by the colour of chosen pixels, the number of draw calls or
 * the contents of the draw list. Pixel tests place flat panels, then find the pixel to read by
 * projecting the same world point through the main camera, so a camera has to exist first.
 * Particle and trail tests let frames pass and read sprite corners from a freshly built list,
 * without drawing. Scenes shared with the showcase are also kept as pictures.
 */
#include "engine/render/Capture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Showcase.h"
#include "engine/text/WorldText.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

using namespace vorrkal;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// Takes the distance over all four channels, so alpha counts too and small errors in several
// channels add up.
MATCHER_P(IsColor, color, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vec4{arg.r - color.r, arg.g - color.g, arg.b - color.b, arg.a - color.a}) < 0.03f;
}

class RenderTest : public support::AppTest {
protected:
    Capture Shoot(const std::string& name) {
        Capture capture = CaptureFrame();
        support::KeepPicture(capture.picture, name);
        return capture;
    }
    /// In a fresh picture.
    static Color ColorAt(Vec3 world) {
        // Viewport y runs up from 0 to 1 while picture rows run down, hence the flip: (0.5, 0.75)
        // in a 540 by 960 picture is pixel (270, 240). The point must lie within the view. Each
        // call captures a whole frame, so changes to the scene between two calls show.
        const Vec3 point = Camera::Main()->WorldToViewportPoint(world);
        const Bitmap picture = CaptureFrame().picture;
        return picture.Pixel(int(point.x * float(picture.width)), int((1 - point.y) * float(picture.height)));
    }
    /// At the origin, looking along +Z at black.
    static Camera& AddPlainCamera() {
        Camera& camera = showcase::AddCamera({}, kForward);
        // Black adds nothing when glass is blended over it, so expected colours can be worked out
        // by hand.
        camera.background = kBlack;
        return camera;
    }
    static MeshRenderer& AddPanel(Color color, Vec3 position) {
        return AddModel(GameObject::Create("Holder"), "Panel", mesh::Quad(), look::Flat(color), {position});
    }
    static std::vector<DrawList::SpriteVertex> Sprites() {
        // Built anew on each call, so it shows the scene as it stands now. One sprite gives four
        // corners.
        DrawList list;
        list.Build(Camera::Main()->View());
        return list.Sprites();
    }
};

TEST_F(RenderTest, ASwarmTakesNoMoreDrawCallsThanAHandful) {
    std::vector<int> drawCalls;
    for (int balls : {100, 1000}) {
        // Clears away the smaller swarm, so that the second count stands for 1000 balls alone.
        Restart();
        showcase::BuildRoad();
        showcase::AddBalls(balls);
        showcase::AddPopup();
        RunSeconds(0.4);
        drawCalls.push_back(Shoot(fmt::format("showcase{}", balls)).drawCalls);
    }
    // Equal, not just close: ten times the balls may add instances but no call.
    EXPECT_EQ(drawCalls[0], drawCalls[1]);
    EXPECT_LT(drawCalls[1], 60);
}

TEST_F(RenderTest, EveryPatternBuildsAndLooksDifferent) {
    showcase::AddCamera({0, 0, -40}, {}, 15);
    GameObject& sheet = GameObject::Create("Sheet");
    std::vector<Material> looks = showcase::BallLooks();
    // Remembered before the patterns are appended: samples below this index become spheres, the
    // rest flat quads.
    const size_t balls = looks.size();
    // Relies on the enum's values running without gaps from Checker to Splat. A pattern put
    // outside that range is not tried here.
    for (int i = int(Pattern::Checker); i <= int(Pattern::Splat); ++i) {
        looks.push_back(
            look::Surface(Color::Hex(0xFF9422), Pattern(i), Color::Hex(0x9D5CFF), i < int(Pattern::Blob) ? 0.4f : 1));
        looks.back().blend = Blend::Transparent;
        looks.back().progress = 0.7f;
    }
    // Five to a row: sample 7 is in column 2 of row 1, at x = 0 and y = 3.38.
    for (size_t i = 0; i < looks.size(); ++i)
        AddModel(sheet, "Sample", i < balls ? mesh::Sphere() : mesh::Quad(), looks[i],
                 {{float(i % 5) * 1.12f - 2.24f, 4.5f - float(i / 5) * 1.12f, 0}, {i < balls ? -15 : 0, 0, 0}});

    const Bitmap picture = Shoot("patterns").picture;
    // Inserting a line of pixels that is already there fails, which is how two samples that look
    // alike are found.
    std::set<std::vector<float>> samples;
    for (const Transform* sample : sheet.transform.Children()) {
        // Screen points count two units to a picture pixel, hence the half. They also run upwards,
        // hence the 960 minus y below.
        const Vec3 center = Camera::Main()->WorldToScreenPoint(sample->Position()) / 2.f;
        std::vector<float> pixels;
        // Reads green along a slanted line of 81 pixels, 26 rows from end to end, so that it
        // crosses both upright and level stripes.
        for (int x = -40; x <= 40; ++x)
            pixels.push_back(picture.Pixel(RoundToInt(center.x) + x, 960 - int(center.y) + x / 3).g);
        EXPECT_TRUE(samples.insert(pixels).second) << "sample " << sample->SiblingIndex();
    }
}

TEST_F(RenderTest, ThingsAreDrawnWhereTheCameraSaysOnAnyShapeOfScreen) {
    Camera& camera = showcase::AddCamera({1, 3, -2}, {0, 0, 10});
    const Vec3 upperRight{2, 3, 10};
    AddPanel(kRed, upperRight);
    for (auto [width, height] : {std::pair{540, 960}, {800, 400}, {200, 900}}) {
        Screen::Instance().width = width;
        Screen::Instance().height = height;
        const Vec3 point = camera.WorldToScreenPoint(upperRight);
        // The point is up and to the right of the view's middle, so a mirrored or flipped
        // projection cannot pass.
        EXPECT_TRUE(glm::all(glm::greaterThan(Vec2(point), Screen::Instance().CanvasSize() / 2.f)));
        EXPECT_THAT(ColorAt(upperRight), IsColor(kRed));
    }
}

TEST_F(RenderTest, ATopInsetFitsTheViewBelowItAndKeepsItsBottomEdge) {
    Camera& camera = AddPlainCamera();
    const Vec3 ahead{0, 0, 10}, aboveRight{2, 3, 10};
    AddPanel(kRed, ahead);
    AddPanel(kGreen, aboveRight);
    // The first two shapes use perspective, with an orthographic size of 0; the last is
    // orthographic.
    for (auto [width, height, orthographicSize] : {std::tuple{540, 960, 0.f}, {960, 540, 0.f}, {400, 934, 6.f}}) {
        Screen::Instance().width = width;
        Screen::Instance().height = height;
        camera.orthographicSize = orthographicSize;
        const Vec2 canvas = Screen::Instance().CanvasSize();
        // Has to be measured while the inset is 0, which is why the loop ends by resetting it.
        const Vec2 before = camera.WorldToScreenPoint(aboveRight);
        camera.topInset = 150;
        // The view shrinks towards the bottom edge. On a canvas 1500 high the share is 0.9, and
        // what was in the middle at 750 moves to 675.
        const float share = (canvas.y - 150) / canvas.y;
        EXPECT_NEAR(camera.WorldToScreenPoint(ahead).y, (canvas.y - 150) / 2, 0.5f);
        const Vec2 after = camera.WorldToScreenPoint(aboveRight);
        EXPECT_NEAR(after.y, before.y * share, 0.5f);
        // Sideways it shrinks by the same share about the middle, so the picture is not stretched.
        EXPECT_NEAR(after.x - canvas.x / 2, (before.x - canvas.x / 2) * share, 0.5f);
        EXPECT_THAT(ColorAt(ahead), IsColor(kRed));
        EXPECT_THAT(ColorAt(aboveRight), IsColor(kGreen));
        camera.topInset = 0;
    }
}

TEST_F(RenderTest, VisibilityNeedsNoDrawing) {
    Camera& camera = AddPlainCamera();
    camera.cullingMask = ~LayerBit(3);
    camera.layerCullDistances[4] = 100;
    // Tries the view's side and back, the masked layer 3, and layer 4 on both sides of its
    // distance of 100.
    const struct {
        Vec3 position;
        int layer;
        bool isVisible;
    } cases[] = {{{0, 0, 10}, 0, true},  {{0, 0, -10}, 0, false}, {{4.2f, 0, 10}, 0, true}, {{6, 0, 10}, 0, false},
                 {{0, 0, 10}, 3, false}, {{0, 0, 99}, 4, true},   {{0, 0, 102}, 4, false}};
    for (const auto& [position, layer, isVisible] : cases) {
        MeshRenderer& panel = AddPanel(kRed, position);
        panel.gameObject.SetLayer(layer);
        // Asked before any frame has run or been drawn since the panel was added.
        EXPECT_EQ(panel.IsVisible(), isVisible) << position.x << " " << position.z << " on layer " << layer;
    }
    DrawList list;
    list.Build(camera.View());
    ASSERT_EQ(list.Batches().size(), 1u);
    // The three cases marked visible. All panels stay in the scene, so the list has to leave out
    // the other four by itself.
    EXPECT_EQ(list.Batches()[0].instances.size(), 3u);
}

TEST_F(RenderTest, SharedOwnAndPerObjectColoursStayApartInOneDrawCall) {
    AddPlainCamera();
    const MaterialPtr shared = MakeMaterial(look::Flat(kBlack));
    std::vector<MeshRenderer*> panels;
    for (float x : {-3.f, -1.f, 1.f, 3.f}) panels.emplace_back(&AddPanel({}, {x, 0, 10}))->materials = {shared};
    // From here this panel no longer follows the shared material: it stays green when that turns
    // red below.
    panels[1]->OwnMaterial().color = kGreen;
    // Colours the one renderer only; the first panel, on the same material, still comes out red.
    panels[2]->color = kBlue;
    panels[3]->gameObject.Destroy();
    shared->color = kRed;
    // Gives the destroyed panel a frame to go, so that black shows in its place.
    RunFrames(1);

    for (auto [x, color] : {std::pair{-3, kRed}, {-1, kGreen}, {1, kBlue}, {3, kBlack}})
        EXPECT_THAT(ColorAt({x, 0, 10}), IsColor(color)) << x;
    EXPECT_EQ(CaptureFrame().drawCalls, 1);
}

TEST_F(RenderTest, GlassBlendsFromFarToNearAndFogEndsInTheSky) {
    Camera& camera = AddPlainCamera();
    // The nearer pane is added first, so drawing in order of creation would fail: red over black
    // gives 0.5 red, then green over that gives (0.25, 0.5, 0). The other way round it would be
    // (0.5, 0.25, 0).
    AddPanel(kGreen.WithAlpha(0.5f), {0, 0, 5});
    AddPanel(kRed.WithAlpha(0.5f), {0, 0, 10});
    EXPECT_THAT(ColorAt(kForward), IsColor(Color{0.25f, 0.5f, 0}));

    // Without a background colour the sky shows. Both its colours are blue, so the height looked
    // at does not matter.
    camera.background.reset();
    *RenderSettings::Instance().skybox = {kBlue, kBlue};
    RenderSettings::Instance().fogStart = 20;
    RenderSettings::Instance().fogEnd = 40;
    // Depth 30 is halfway from 20 to 40, so the fog leaves half the red and adds half the sky's
    // blue.
    AddPanel(kRed, {5, 0, 30});
    EXPECT_THAT(ColorAt({5, 0, 30}), IsColor(Color{0.5f, 0, 0.5f}));
}

TEST_F(RenderTest, GlassOverTheWorldCoversItsTextsToo) {
    AddPlainCamera();
    auto& text = GameObject::Create("Text").Add<WorldText>("I", 4.f);
    text.transform.SetPosition({0, 0, 10});
    text.floats = false;
    MeshRenderer& lens = AddPanel(kRed.WithAlpha(0.5f), {0, 0, 2});
    // The lens is nearer than the text, yet by default the text stays pure white.
    EXPECT_THAT(ColorAt(kForward), IsColor(Color{1, 1, 1}));
    lens.OwnMaterial().order = Material::kOverWorld;
    EXPECT_THAT(ColorAt(kForward), IsColor(Color{1, 0.5f, 0.5f}));
}

TEST_F(RenderTest, ATextureCameraFeedsSpritesAndMasks) {
    // Leaves out layer 5, so green can reach the picture only by way of the texture.
    AddPlainCamera().cullingMask = LayerBit(0);
    Camera& stage = AddPlainCamera();
    stage.cullingMask = LayerBit(5);
    // Shows 1 unit each way from the middle, so the unit panel at (-0.5, 0.5) fills just the upper
    // left quarter of the texture.
    stage.orthographicSize = 1;
    stage.background = kBlack.WithAlpha(0);
    stage.targetTexture = Texture::RenderTarget(32, 32);
    AddPanel(kGreen, {-0.5f, 0.5f, 2}).gameObject.SetLayer(5);
    // Two units wide around (0, 3), so the filled quarter is centred on (-0.5, 3.5). The rest is
    // transparent and lets the black background through.
    AddChild(GameObject::Create("Holder"), "Sprite", {{0, 3, 10}}).Add<SpriteRenderer>(stage.targetTexture, Vec2{2});
    Material& ground = AddPanel(kRed, {0, 0, 10}).OwnMaterial();
    // Where the mask is filled the ground takes the accent colour, elsewhere it keeps its own red.
    ground.mask = stage.targetTexture;
    ground.accentColor = kBlue;

    EXPECT_THAT(ColorAt({-0.5f, 3.5f, 10}), IsColor(kGreen));
    EXPECT_THAT(ColorAt({-0.5f, 2.5f, 10}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({-0.25f, 0.15f, 10}), IsColor(kBlue));
    EXPECT_THAT(ColorAt({0.25f, -0.25f, 10}), IsColor(kRed));
    EXPECT_THAT(stage.targetTexture->ReadPixels().Pixel(8, 8), IsColor(kGreen));
    EXPECT_EQ(stage.targetTexture->ReadPixels().Pixel(24, 24).a, 0);
}

TEST_F(RenderTest, ATextureOfAnySizeDrawsAndBlendsToItsMeanWhenSmall) {
    AddPlainCamera();
    // One square power of two, one odd size and one a single pixel wide.
    for (const auto [width, height] : {std::pair{64, 64}, {5, 3}, {1, 6}}) {
        Bitmap checker(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) checker.SetPixel(x, y, (x + y) % 2 ? kBlue : kRed);
        const TexturePtr texture = Texture::FromBitmap(checker);
        GameObject& holder = GameObject::Create("Holder");
        GameObject& near = AddChild(holder, "Near", {{0, 0, 5}});
        // Two units across: with 5 pixels each covers 0.4, and the middle of the leftmost is at x
        // = -0.8.
        near.Add<SpriteRenderer>(texture, Vec2{2});
        AddChild(holder, "Far", {{0, 0, 400}}).Add<SpriteRenderer>(texture, Vec2{0.5f});
        // Seen close, it is sharp: its top left pixel is red. A texture with missing levels would draw black.
        EXPECT_GT(ColorAt({-1 + 1 / float(width), 1 - 1 / float(height), 5}).r, 0.75f) << width << "x" << height;
        // It stands in front of the far one and would hide it.
        near.SetActive(false);
        const Color far = ColorAt({0, 0, 400});  // Dimmed by the fog, but as much red as blue.
        // Keeps plain black from passing as an equal mix in the next check.
        EXPECT_GT(far.r, 0.05f) << width << "x" << height;
        // Equal only nearly: the 5 by 3 checker has 8 red pixels and 7 blue.
        EXPECT_NEAR(far.r, far.b, 0.02f) << width << "x" << height;
        holder.Destroy();
        RunFrames(1);
    }
}

TEST_F(RenderTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> concave{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The concave outline has area 3, so 2 deep gives 6. The last solid is a unit box and one
    // scaled by -2, which adds 2 only if mirroring also turns its triangles round.
    const std::pair<MeshPtr, float> volumes[] = {
        {mesh::Sphere(1), 4 * kPi / 3},
        {mesh::RoundedBox({1, 2, 3}, 0.05f), 6},
        {mesh::Cylinder(1, 2), 2 * kPi},
        {mesh::Cone(1, 3), kPi},
        {mesh::Torus(2, 1), 4 * kPi * kPi},
        {mesh::Extrude(concave, 2), 6},
        {mesh::Sweep(mesh::CircleOutline(1), mesh::PathThrough({{1, 0, 0}, {5, 0, 0}})), 4 * kPi},
        {mesh::Combine({{mesh::Box(), {}, {3, 0, 0}}, {mesh::Box(), {}, {}, {0, 30, 0}, {-2, 1, 1}}}), 3}};
    for (const auto& [solid, expected] : volumes) {
        // The shift moves the solid off the origin. The volume of a closed mesh does not change
        // with that, while a missing face would.
        const auto corner = [&](size_t i) { return solid->vertices[solid->indices[i]].position + 1.f; };
        float volume = 0;
        // Sums the signed volumes of the tetrahedra between each triangle and the origin.
        // Triangles that face inwards count as negative.
        for (size_t i = 0; i < solid->indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        EXPECT_NEAR(volume, expected, expected * 0.03f);
    }
}

TEST_F(RenderTest, ParticlesPlayStopAndLeaveTheGamesRandomNumbersAlone) {
    // A copy, taken before any particles exist. At the end both generators must give the same next
    // bits, so the particles may not have drawn from the game's.
    RandomGenerator untouched = Random();
    ParticleSystem& pop = AddParticles(GameObject::Create("Holder"), "Pop", fx::OnDemand({.burst = 7, .life = {0.5f}}));
    // Sits below the pop's object, so playing or stopping the pop does the same to the smoke.
    ParticleSystem& smoke = AddParticles(pop.gameObject, "Smoke", fx::OnDemand({.rate = 10, .life = {2}}));
    RunFrames(5);
    EXPECT_FALSE(pop.IsPlaying());

    pop.Play();
    RunFrames(1);
    EXPECT_EQ(pop.ParticleCount(), 7);
    RunSeconds(1);
    EXPECT_FALSE(pop.IsPlaying());
    pop.Stop();
    RunSeconds(0.5);
    // Ten a second for the one second before the stop. They live for 2, so after another half
    // second none has gone.
    EXPECT_EQ(smoke.ParticleCount(), 10);
    pop.gameObject.SetActive(false);
    pop.Play();
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(RenderTest, AParticleStartsWhereItsObjectWasPutAndFalls) {
    AddPlainCamera();
    const ParticleSettings shot{.burst = 1, .life = {5}, .speed = {2}, .direction = kRight, .spread = 0, .gravity = 4};
    AddParticles(GameObject::Create("Holder"), "Shot", shot).transform.SetPosition({0, 0, 20});
    // One frame to start and sixty for a second of flight: 2 to the right at speed 2, and 4 / 2 =
    // 2 down under gravity.
    RunFrames(61);
    const auto quad = Sprites();
    ASSERT_EQ(quad.size(), 4u);
    // Corners 0 and 3 lie opposite each other, so their mean is the middle of the quad.
    EXPECT_LT(Distance((quad[0].position + quad[3].position) / 2.f, {2, -2, 20}), 0.1f);
}

TEST_F(RenderTest, ParticlesOverTheCanvasRunWhileTheGameIsFrozen) {
    Time::SetScale(0);
    const ParticleSettings dot{.burst = 1, .life = {5}, .speed = {4}, .spread = 0, .colors = {kRed}};
    AddParticles(GameObject::Create("Holder"), "Dot", fx::OverCanvas(dot), {{200, 120, 0}});
    RunFrames(61);
    // This pixel is canvas point (200, 520), 400 above the start: speed 4 for one second at 100
    // canvas units each.
    EXPECT_THAT(CaptureFrame().picture.Pixel(100, 700), IsColor(kRed));
}

TEST_F(RenderTest, ATrailCoversItsLastMomentsAndForgetsAnEarlierUse) {
    AddPlainCamera();
    GameObject& ball = GameObject::Create("Ball");
    AddTrail(ball, kRed, 1, 0.25f);
    for (int frame = 0; frame <= 60; ++frame) {
        // A third of a unit per frame is 20 a second, so a trail of 0.25 seconds reaches from x =
        // 20 back to 15.
        ball.transform.SetPosition({float(frame) / 3, 0, 80});
        RunFrames(1);
    }
    ASSERT_FALSE(Sprites().empty());
    EXPECT_NEAR(Sprites().front().position.x, 20, 0.01f);
    EXPECT_NEAR(Sprites().back().position.x, 15, 0.01f);

    ball.SetActive(false);
    // Moved while inactive. A trail that kept its old points would now draw a streak between the
    // two places.
    ball.transform.SetPosition({0, 0, 30});
    ball.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(RenderTest, EveryEffectShowsSomething) {
    showcase::AddCamera({0, 14, -40}, {0, 1, 0}, 45);
    GameObject& sheet = GameObject::Create("Sheet");
    const Color orange = Color::Hex(0xFF9422);
    int index = 0;
    for (const ParticleSettings& effect :
         {fx::Burst({orange, kRed}), fx::Stars(orange), fx::Sparks(orange), fx::Debris({orange}), fx::Puff(),
          fx::Shockwave(orange), fx::Flash(orange), fx::Confetti(), fx::Coins(), fx::Sparkle(), fx::Fire(),
          fx::Wind({4, 4, 4})}) {
        // Three to a row: effect 4 stands in the middle of the second row, at (0, 5).
        AddParticles(sheet, "Effect", effect, {{index % 3 * 6 - 6, 12 - index / 3 * 7, 0}});
        ++index;
    }
    RunSeconds(0.25);
    Shoot("effects");
    for (ParticleSystem* system : sheet.GetComponentsInChildren<ParticleSystem>()) {
        // Counted anew for each system, since those before it have been cleared. The count drops
        // only if this one had something to draw.
        const size_t before = Sprites().size();
        system->Clear();
        EXPECT_LT(Sprites().size(), before) << "effect " << system->transform.SiblingIndex();
    }
}

}  // namespace
