/*
 * Drives the debug console by simulated touches and keys, with its options bound to local
 * variables, so each tap shows as a changed value, a count or a notice. Frames are run between
 * inputs.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/render/Capture.h"
#include "support/TouchTest.h"

using namespace engine;

namespace {

struct Console : support::TouchTest {
    void TapAndWait(float x, float fromTop) {
        // Callers measure from the top of the screen while touches count from the bottom: 60
        // becomes 1860.
        Tap({x, 1920 - fromTop});
        RunFrames(30);
    }
};

TEST_F(Console, AFingerOpensItEditsValuesAndPressesButtonsWithoutReachingTheGame) {
    bool flag = false;
    std::string name = "ab";
    int presses = 0, gameTouches = 0;
    std::vector<bool> notices;
    DebugConsole& console = DebugConsole::Instance();
    console.AddOptionContainer(
        this, {{"flag", "Page", &flag}, {"Press", "Page", [&] { ++presses; }}, {"name", "Page", &name}});
    console.onPanelVisibilityChanged.Subscribe(console, [&](bool visible) { notices.push_back(visible); });
    Input::Instance().onFingerDown.Subscribe(console, [&] { ++gameTouches; });
    console.Init();
    RunFrames(3);

    TapAndWait(80, 960);
    for (const float row : {140.f, 220.f, 300.f}) TapAndWait(60, row);
    TapAndWait(900, 440);
    // The third row tapped was the name, so Backspace makes "ab" into "a" and the text makes it
    // "az".
    Input::Instance().onKey.Emit(Key::Backspace);
    RunFrames(2);
    Input::Instance().onText.Emit("z");
    RunFrames(2);
    EXPECT_GT(CaptureFrame().drawCalls, 0);
    TapAndWait(540, 60);

    EXPECT_TRUE(flag);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(name, "az");
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
    // Six taps were made and none may arrive here.
    EXPECT_EQ(gameTouches, 0);
}

}  // namespace
