#include "engine/render/Capture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Showcase.h"
#include "support/TestApp.h"

using namespace vorrkal;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

MATCHER_P(IsColor, color, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vec4{arg.r - color.r, arg.g - color.g, arg.b - color.b, arg.a - color.a}) < 0.03f;
}

class RenderTest : public support::AppTest {
protected:
    /// With VORRKAL_TEST_PICTURES naming a folder, the picture is kept there to be looked at.
    Capture Shoot(const std::string& name) {
        Capture capture = CaptureFrame();
        const std::filesystem::path folder = app->Setting("VORRKAL_TEST_PICTURES");
        if (!folder.empty()) capture.picture.SavePng(folder / (name + ".png"));
        return capture;
    }
};

TEST_F(RenderTest, ASwarmTakesNoMoreDrawCallsThanAHandful) {
    std::vector<int> drawCalls;
    for (int balls : {100, 1000}) {
        Restart();
        showcase::BuildRoad();
        showcase::AddBalls(balls);
        RunSeconds(0.3);
        drawCalls.push_back(Shoot(fmt::format("showcase{}", balls)).drawCalls);
    }
    EXPECT_EQ(drawCalls[0], drawCalls[1]);
    EXPECT_LT(drawCalls[1], 60);
}

TEST_F(RenderTest, EveryPatternBuildsAndLooksDifferent) {
    showcase::AddCamera({0, 0, -40}, {}, 15);
    GameObject& sheet = GameObject::Create("Sheet");
    std::vector<Material> looks = showcase::BallLooks();
    const size_t balls = looks.size();
    for (int i = int(Pattern::Checker); i <= int(Pattern::Fade); ++i) {
        looks.push_back(
            look::Surface(Color::Hex(0xFF9422), Pattern(i), Color::Hex(0x9D5CFF), i < int(Pattern::Blob) ? 0.4f : 1));
        looks.back().blend = Blend::Transparent;
        looks.back().progress = 0.7f;
    }
    for (size_t i = 0; i < looks.size(); ++i)
        AddModel(sheet, "Sample", i < balls ? mesh::Sphere() : mesh::Quad(), looks[i],
                 {{float(i % 5) * 1.12f - 2.24f, 4.5f - float(i / 5) * 1.12f, 0}, {i < balls ? -15 : 0, 0, 0}});

    const Bitmap picture = Shoot("patterns").picture;
    std::set<std::vector<float>> samples;
    for (const Transform* sample : sheet.transform.Children()) {
        const Vec3 center = Camera::Main()->WorldToScreenPoint(sample->Position()) / 2.f;
        std::vector<float> pixels;
        for (int x = -40; x <= 40; ++x)
            pixels.push_back(picture.Pixel(RoundToInt(center.x) + x, 960 - int(center.y) + x / 3).g);
        EXPECT_TRUE(samples.insert(pixels).second) << "sample " << sample->SiblingIndex();
    }
}

}  // namespace
