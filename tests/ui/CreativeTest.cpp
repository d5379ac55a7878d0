/*
 * Drives the creative panel as a person would, by tapping the opener, typing the code and using
 * the tabs, and checks what reaches the game's settings, the level funnel and the stored
 * preferences. The panel needs both a remote switch and a code in the application's settings, so
 * the fixture sets these before it starts the game. Later starts within a test keep the data
 * folder, which is how lasting logins and stored values are tried. The last tests cover the
 * snapshots and the two calculations behind the capture tools.
 */
#include <fstream>
#include <sstream>

#include "ScreenTest.h"
#include "creative/CaptureScreenshot.h"
#include "creative/CreativeManager.h"
#include "engine/core/Time.h"
#include "engine/render/Capture.h"
#include "session/GameConfigs.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelLoader.h"

namespace vorrkal {
namespace {

constexpr const char* kCode = "k3y5tudio9";

class CreativeTest : public ScreenTest {
protected:
    // With `withCode` false a code set earlier stays in the options; a test that wants none has to
    // erase it first.
    void Begin(bool withCode = true, Remote remote = {{"admin_panel_active", "true"}}) {
        if (withCode) options.settings["VORRKAL_CREATIVE_CODE"] = kCode;
        StartAt(3, 0, remote);
        game->Wait(1);
    }
    void TapOpener(int times) {
        for (int i = 0; i < times; ++i) game->Tap("Creative");
    }
    void LogIn(const std::string& code) {
        // Four taps bring up the code field for a player who is not logged in. After a login one
        // tap opens the panel itself.
        TapOpener(4);
        Play("tap CreativeCode\ntype " + code + "\ntap CheckCode");
    }
    // Looked up on each call, since a new start or level load may bring a new scene.
    static CreativeManager& Panel() { return *Scene::Current().Find<CreativeManager>(); }
    // The first tab can be tapped just while the panel is in front, so it stands for the whole
    // panel.
    bool IsOpen() const { return CanTap("CreativeTab0"); }
    std::string Everything() {
        std::ostringstream all;
        for (const Json& line : output) all << line.Dump() << "\n";
        for (const std::string& line : log.lines) all << line << "\n";
        // The file goes in last, because streaming an empty or missing one sets the stream's fail
        // bit, and text added after that would be lost.
        all << std::ifstream(options.dataDir / "prefs.json").rdbuf();
        return all.str();
    }
};

TEST_F(CreativeTest, OpensOnTheFourthTapForTheCodeAloneAndTheCodeIsNowhere) {
    Begin();
    TapOpener(3);
    EXPECT_FALSE(CanTap("CheckCode")) << "three taps show nothing";
    // The taps add up over both calls: this is the fourth.
    TapOpener(1);
    Photograph("creative-code");
    // As long as the real code, ten characters, so the length alone cannot be why it is refused.
    Play("tap CreativeCode\ntype wrongcode1\ntap CheckCode");
    EXPECT_FALSE(IsOpen());
    Play("tap CreativeCode\ntype " + std::string(kCode) + "\ntap CheckCode");
    EXPECT_TRUE(IsOpen());
    Photograph("creative-main");
    Play("tap CloseCreative");
    EXPECT_FALSE(IsOpen());

    StartAt(3, 0, {{"admin_panel_active", "true"}});  // The login lasts.
    game->Wait(1);
    TapOpener(1);
    EXPECT_TRUE(IsOpen());
    // Searched after a failed login, a good one and a second start, so what the lasting login
    // stores is covered too.
    EXPECT_EQ(Everything().find(kCode), std::string::npos) << "the code is never logged, printed or stored";
}

TEST_F(CreativeTest, AStoredLoginWithoutTheCodeOrWithoutTheSettingOpensNothing) {
    // Written before the start, so that the panel finds it as if an earlier session had left it.
    Prefs::SetInt("AdminLoggedIn", 1);
    Begin();
    // For a real lasting login this one tap would open the panel.
    TapOpener(1);
    EXPECT_FALSE(IsOpen()) << "an edited flag is no login";

    options.settings.erase("VORRKAL_CREATIVE_CODE");
    Begin(false);
    // One more than the four that would bring up the code field.
    TapOpener(5);
    EXPECT_FALSE(IsOpen() || CanTap("CheckCode"));
}

TEST_F(CreativeTest, StagedValuesApplyAndOnlyWhileThePanelIsSwitchedOn) {
    Begin();
    LogIn(kCode);
    // Each tap moves one step on and the third comes back to normal speed. The engine's clock and
    // the tweens' clock must change together, or animations would drift from the play.
    for (const auto& [label, scale] : {std::pair{"SPEED\nX1.5", 1.5f}, {"SPEED\nX2", 2.f}, {"SPEED\nX1", 1.f}}) {
        game->Tap("GameSpeed");
        EXPECT_TRUE(Shows(label)) << label;
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
        EXPECT_FLOAT_EQ(tween::TimeScale(), scale);
    }
    Play("tap CreativeTab1");
    Photograph("creative-camera");
    CreativeManager& panel = Panel();
    // The two ends of the scrollbar give the smallest and the largest ball, 0.25 and 3.
    for (const auto& [fraction, size] : {std::pair{0.f, 0.25f}, {1.f, 3.f}}) {
        panel.ballSizeScrollbar->SetValue(fraction);
        EXPECT_FLOAT_EQ(GameConfigs::Instance().ballSize, size);
    }
    panel.cameraDistanceScrollbar->SetValue(0.24f);
    EXPECT_FLOAT_EQ(GameConfigs::Instance().camera.distance, 12);
    EXPECT_EQ(panel.cameraDistanceText->text, "CAMERA DISTANCE <color=orange>(12)</color>");
    Play("tap CreativeTab2");
    Photograph("creative-colours");
    panel.SelectZoneColor(1);
    panel.roadColorPicker->SetColor(Color{0, 0, 1, 1});
    panel.skyColorPicker->SetColor(Color{1, 0, 0, 1});
    // The sky's change comes last and is announced once more by hand. A road that took its colour
    // from whichever picker spoke last would now be red.
    panel.skyColorPicker->onColorChanged.Emit(Color{1, 0, 0, 1});
    EXPECT_EQ(CreativeManager::GetRoadColor(), (Color{0, 0, 1, 1})) << "the road takes the road's picker";
    Play("tap CreativeTab0\ntap UseDefault");
    EXPECT_FLOAT_EQ(GameConfigs::Instance().ballSize, 1);

    game->Tap("HideElements");
    Play("tap CloseCreative");
    EXPECT_FALSE(CanTap("Settings")) << "the interface stays hidden";
    // A stored size of 2 must have no effect once the panel is switched off, so the size below is
    // still 1.
    Prefs::SetFloat("creative_ballSize", 2);
    StartAt(3, 0, {{"admin_panel_active", "false"}});
    game->Wait(1);
    EXPECT_TRUE(CanTap("Settings")) << "a stored setting cannot hide it for good";
    EXPECT_FLOAT_EQ(GameConfigs::Instance().ballSize, 1);
    EXPECT_FALSE(CanTap("Creative"));
}

TEST_F(CreativeTest, AJumpByNumberSetsTheFunnelAndAnUnknownIdOrANumberPastTheFunnelIsRefused) {
    Begin();
    LogIn(kCode);
    // The field counts from 1 and the funnel from 0, so level number 5 is index 4.
    Play("tap CreativeTab3\ntap LevelNumber\ntype 5\ntap LevelNumberGo\nuntil OnNextLevelLoaded 5");
    EXPECT_EQ(LevelFunnelController::CurrentLevelIndex.Get(), 4);
    game->Wait(1);
    TapOpener(1);
    Play("tap CreativeTab3");
    EXPECT_EQ(Panel().levelIndexInputField->GetText(), "5");
    // Taken before the refused jumps and compared after them, to show that none of them loaded a
    // level.
    const int loads = game->EventCount("OnNextLevelLoaded");
    const size_t funnelLength =
        LevelFunnelController::CoreLevelList().size() + LevelFunnelController::LoopLevelList().size();
    // The numbers just outside each end of the range, and one far beyond it.
    for (const std::string& number : {std::string("0"), std::to_string(funnelLength + 1), std::string("1000000000")}) {
        Play("tap LevelNumber\ntype " + number + "\ntap LevelNumberGo\nwait 1");
        EXPECT_EQ(Panel().levelIndexInputField->GetText(), "5") << number;
    }
    // One line for each of the three refused numbers.
    EXPECT_EQ(log.Count(fmt::format("A level number is 1 to {}", funnelLength)), 3);
    EXPECT_EQ(LevelFunnelController::VirtualLevelIndex(), 4);
    Play("tap LevelId\ntype 99999\ntap LevelIdGo\nwait 1");
    EXPECT_GT(log.Count("99999 is not in the level list"), 0);
    EXPECT_EQ(game->EventCount("OnNextLevelLoaded"), loads);
    Play("tap LevelId\ntype 3\ntap LevelIdGo\nuntil OnNextLevelLoaded 5");
    EXPECT_EQ(LevelLoader::Instance().GetActiveLevelID(), 3);

    game->Wait(1);
    TapOpener(1);
    Play("tap CreativeTab3\ntap Chain1\ntype 0\ntap Chain2\ntype 12");
    // `Chain1` is the second value, counted from 0, and keeps its 6. `Chain2` is the third and
    // takes the 12.
    EXPECT_EQ(CreativeManager::GetChainValues(), (std::vector<int>{3, 6, 12, 15, 20})) << "a chain of 0 is refused";
}

TEST_F(CreativeTest, ASnapshotIsTransparentAndLeavesTheViewAsItWas) {
    Begin();
    const Capture before = CaptureFrame();
    // Taking a picture may change what the camera sees, so the mask is kept here to compare with
    // afterwards.
    const LayerMask mask = Camera::Main()->cullingMask;
    TakeSnapshot& snapshot = GameObject::Create("Snapshot").Add<TakeSnapshot>();
    for (const bool simple : {true, false}) {
        snapshot.UseSimple = simple;
        const std::filesystem::path file = snapshot.TakeImage();
        ASSERT_TRUE(std::filesystem::exists(file)) << simple;
        EXPECT_EQ(file.parent_path(), options.dataDir / "Screenshots");
        // A size above 1000 bytes rules out a file that was created but left empty.
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    EXPECT_EQ(Camera::Main()->cullingMask, mask);
    EXPECT_EQ(CaptureFrame().picture.rgba, before.picture.rgba) << "the camera sees the whole scene again";

    const Bitmap clear = RenderCamera(*Camera::Main(), 64, 64, {0, 0, 0, 0});
    // The two renders differ just in the alpha of the clear colour, so a corner pixel that follows
    // it was drawn over by nothing.
    const Bitmap sky = RenderCamera(*Camera::Main(), 64, 64, {0, 0, 0, 1});
    EXPECT_EQ(clear.Pixel(0, 0).a, 0) << "what the camera does not cover stays clear";
    EXPECT_EQ(sky.Pixel(0, 0).a, 1);
}

TEST(CaptureTools, UnmixingAndTheTabletTestFollowTheirRules) {
    const Color opaque = CaptureScreenshot::Unmix({0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1});
    EXPECT_FLOAT_EQ(opaque.a, 1);
    EXPECT_FLOAT_EQ(opaque.g, 0.4f);
    EXPECT_EQ(CaptureScreenshot::Unmix({0, 0, 0, 1}, {1, 1, 1, 1}).a, 0);
    // The same pixel over black and over white. White adds 0.75 - 0.25 = 0.5, so the alpha is 1 -
    // 0.5 = 0.5, and the red is 0.25 / 0.5 = 0.5. Equal inputs mean opaque, and black against
    // white means clear.
    const Color half = CaptureScreenshot::Unmix({0.25f, 0, 0, 1}, {0.75f, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);

    // The first screen has a diagonal of 2560 pixels, about 9.7 inches at 264 dpi. The second is
    // larger still, about 26 inches, but long and narrow. The third has a tablet's shape but
    // measures 6.4 inches. The last has no dpi, so no size can be worked out, and it counts as a
    // phone.
    const std::tuple<int, int, float, ENUM_Device_Type> screens[] = {
        {2048, 1536, 264, ENUM_Device_Type::Tablet},
        {2400, 1080, 100, ENUM_Device_Type::Phone},
        {1024, 768, 200, ENUM_Device_Type::Phone},
        {2048, 1536, 0, ENUM_Device_Type::Phone},
    };
    for (const auto& [width, height, dpi, type] : screens)
        EXPECT_EQ(DeviceTypeManager::TypeOf(width, height, dpi), type) << width << "x" << height << " at " << dpi;
}

}  // namespace
}  // namespace vorrkal
