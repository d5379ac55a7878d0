/*
 * Tries the window, the installed program and the parts around them against a real X display, real
 * signals and real processes. Tests that open a window run themselves again under xvfb-run and
 * drive the window with xdotool; the process that started them checks the exit status alone.
 * Others start the game's program through the shell, or use SingleInstance, Desktop and FramePacer
 * directly. Results are read after a Restart() where saving on the way out is the point.
 */
#include "engine/window/Window.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "content/ui/Kit.h"
#include "engine/render/Screen.h"
#include "engine/render/Showcase.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/window/Desktop.h"
#include "engine/window/FramePacer.h"
#include "engine/window/SingleInstance.h"
#include "support/Shell.h"
#include "support/TestApp.h"

using namespace vorrkal;
using support::Shell;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::filesystem::path kTests = support::Program("tests");
const std::string kGame = support::Program("vorrkal");
/// D-Bus and the GL driver leave memory behind when SDL unloads them.
const std::string kIgnoringLeaks = "ASAN_OPTIONS=detect_leaks=0";
/// `-a` takes the first free display from `-n` on; tests that start at once would all try the same one, and all but
/// one fail, so each process starts its search at a number of its own.
const std::string kOnVirtualDisplay = fmt::format(
    "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 200 xvfb-run -a -n {} -s '-screen 0 1280x800x24' ",
    kIgnoringLeaks, 100 + getpid() % 800);

class WindowTest : public support::AppTest {
protected:
    /// Runs the current test again, in a process that has a display; false in that process.
    static bool RanOnVirtualDisplay() {
        // The variable marks the process started below; without this check each process would
        // start another one.
        if (std::getenv("VORRKAL_ON_VIRTUAL_DISPLAY")) return false;
        // The filter names this one test, so the new process runs nothing else. A test that calls
        // this has to return at once when it gets true, since its body has already run over there.
        const auto [status, output] =
            Shell(fmt::format("VORRKAL_ON_VIRTUAL_DISPLAY=1 {} '{}' --gtest_filter=WindowTest.{}", kOnVirtualDisplay,
                              kTests.string(), testing::UnitTest::GetInstance()->current_test_info()->name()));
        EXPECT_EQ(status, 0) << output;
        return true;
    }
    /// `%1` in the commands is the window.
    static void Xdotool(const std::string& commands) {
        // --sync waits until a window of that name is visible, so the tests have to title their
        // window "Probe".
        EXPECT_EQ(Shell("xdotool search --sync --onlyvisible --name Probe " + commands).status, 0);
    }
};

TEST_F(WindowTest, TakesRealClicksBeforeAndAfterAResizeAndSavesOnASignal) {
    if (RanOnVirtualDisplay()) return;
    showcase::BuildRoad();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    Button& button = kit::AddButton(canvas, "Play", "PLAY", kit::At(300, -200, {}, anchor::kTopLeft)).button;
    int clicks = 0;
    button.onClick.Subscribe(button, [&] { ++clicks; });
    app->onQuit.Subscribe(button, [&] { Prefs::SetInt("clicks", clicks); });

    // Each step runs once the one before has had its effect, and some frames have been drawn.
    const Screen& screen = Screen::Instance();
    // The button's centre is fixed in canvas units, and its place in pixels follows the window:
    // when the height falls from 800 to 320, a factor of 0.4, 125 and 83 become 50 and 33. In the
    // first step the right button is pressed before the left, and the next step waits for exactly
    // one click, so the right one must not count.
    std::deque<std::pair<std::function<bool()>, std::function<void()>>> steps{
        {[&] {
             return screen.Size() == Vec2{450, 800};  // As tall as the display.
         },
         [] { Xdotool("mousemove --window %1 125 83 click 3 click 1"); }},
        {[&] { return clicks == 1; }, [] { Xdotool("windowsize %1 500 320"); }},
        {[&] {
             return screen.Size() == Vec2{500, 320};
         },
         [] { Xdotool("mousemove --window %1 50 33 click 1"); }},
        {[&] { return clicks == 2; }, [] { std::raise(SIGTERM); }}};
    int draws = 0;
    app->On(Phase::Draw).Subscribe(button, [&] {
        // A step whose condition is never met would keep the window open; after a minute the run
        // ends by itself, and the checks below report it.
        if (Time::RealNow() > 60) App().RequestQuit();
        if (++draws % 8 != 0 || steps.empty() || !steps.front().first()) return;
        steps.front().second();
        steps.pop_front();
    });
    const std::filesystem::path frameLog = dataDir.Path() / "frames.log";
    // Has to be set before the window runs, as the log of frames is read back afterwards.
    setenv("VORRKAL_FRAME_LOG", frameLog.c_str(), 1);
    Window("Probe", "vorrkal.svg").Run(*app);

    EXPECT_EQ(steps.size(), 0u);
    EXPECT_LT(Time::RealNow(), 60);
    // A line for each picture: when it began, the logic frames run for it, and the milliseconds it took.
    std::ifstream log(frameLog);
    int pictures = 0;
    for (std::string line; std::getline(log, line);) {
        double seconds = 0, milliseconds = 0;
        int frames = 0;
        if (line.starts_with('#')) continue;
        ++pictures;
        EXPECT_EQ(std::sscanf(line.c_str(), "%lf %d %lf", &seconds, &frames, &milliseconds), 3) << line;
        EXPECT_THAT(frames, testing::AllOf(testing::Ge(1), testing::Le(FramePacer::kMostFramesPerDraw))) << line;
    }
    EXPECT_GE(pictures, draws);
    Restart();
    // The count was set in the onQuit handler, so finding it after a restart shows that SIGTERM
    // went through the ordinary way out and was saved.
    EXPECT_EQ(Prefs::GetInt("clicks"), 2);
}

TEST_F(WindowTest, AHangUpOrAWindowDestroyedFromOutsideSavesAsQuittingDoes) {
    if (RanOnVirtualDisplay()) return;
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"a destroyed window", [] { Xdotool("windowclose %1"); }},
    };
    for (const auto& [name, end] : endings) {
        // Each ending has closed the app of its round, so the next needs a new one before it
        // subscribes.
        Restart();
        app->onQuit.Subscribe(Owner::None(), [name] { Prefs::SetString("ending", name); });
        int draws = 0;
        app->On(Phase::Draw).Subscribe(Owner::None(), [&] {
            if (Time::RealNow() > 60) App().RequestQuit();
            // Equality lets the ending happen once, even if more pictures are drawn before the
            // loop stops.
            if (++draws == 10) end();
        });
        Window("Probe", "vorrkal.svg").Run(*app);
        EXPECT_LT(Time::RealNow(), 60) << name;
        Restart();
        EXPECT_EQ(Prefs::GetString("ending"), name);
    }
}

TEST_F(WindowTest, TheInstalledGameRunsFromAnywhereTakesALinkAndQuitsOnInterrupt) {
    const std::filesystem::path prefix = dataDir.Path();
    ASSERT_EQ(
        Shell(fmt::format("cmake --install '{}/..' --prefix '{}'", kTests.parent_path().string(), prefix.string()))
            .status,
        0);
    EXPECT_TRUE(exists(prefix / "share/applications/vorrkal.desktop"));
    // With -e the first failing command ends the script with its status, and the trap then stops a
    // game still running. With -m the game in the background gets job control; without it, the
    // shell would start it with SIGINT ignored, and kill -INT would do nothing. The second start
    // hands over its link through the file incoming-link, and the loop waits until the first game
    // has taken it. The last wait passes on the game's own exit status.
    std::ofstream(prefix / "script") << R"(
        set -em
        export XDG_DATA_HOME=$1/data
        cd /
        "$1/bin/vorrkal" & game=$!
        trap 'kill $game 2>/dev/null || true' EXIT
        xdotool search --sync --onlyvisible --name Vorrkal
        "$1/bin/vorrkal" vorrkal://hello
        while [[ -e $1/data/vorrkal/incoming-link ]]; do sleep 0.05; done
        kill -INT $game
        wait $game
    )";
    // The folder is used twice: to find the script, and as its $1.
    const auto [status, output] = Shell(fmt::format("{0} bash '{1}/script' '{1}'", kOnVirtualDisplay, prefix.string()));
    EXPECT_EQ(status, 0) << output;
    // Where there is no sound device, the one line that says so is all that the sound libraries leave.
    for (const char* noise : {"ALSA lib", "AL lib", "<color="}) EXPECT_THAT(output, Not(HasSubstr(noise)));
}

TEST_F(WindowTest, TheCommandLineAnswersInOneLine) {
    const struct {
        std::string arguments;
        int status;
        std::string text;
    } cases[] = {{"--version", 0, "vorrkal 0."},
                 {"--fast", 2, "--fast"},
                 {"--data-dir", 2, "needs a folder"},
                 {"--data-dir /dev/null/saves", 1, "/dev/null/saves"},
                 {"", 1, "no display"}};
    for (const auto& [arguments, status, text] : cases) {
        // env -i empties the environment, so no display can be found and the last case has to
        // fail. Status 2 stands for arguments that make no sense, and 1 for a start that failed.
        const auto outcome = Shell(
            fmt::format("env -i {} HOME='{}' '{}' {}", kIgnoringLeaks, dataDir.Path().string(), kGame, arguments));
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(WindowTest, ASecondInstanceHandsItsLinkToTheFirst) {
    {
        // Both live in one process, so the lock has to keep out a second opening there as well,
        // not just another process.
        SingleInstance first(dataDir.Path()), second(dataDir.Path());
        EXPECT_TRUE(first.IsFirst());
        EXPECT_FALSE(second.IsFirst());
        second.SendLink("vorrkal://hello");
        EXPECT_EQ(first.TakeLink(), "vorrkal://hello");
        // Taking a link uses it up.
        EXPECT_FALSE(first.TakeLink());
    }
    // The block above has ended both instances, and with them the lock.
    EXPECT_TRUE(SingleInstance(dataDir.Path()).IsFirst());
}

TEST_F(WindowTest, ALinkFromAnEarlierRunIsDroppedAndOnlyAFileIsTakenForOne) {
    const std::filesystem::path mailbox = dataDir.Path() / "incoming-link";
    WriteFile(mailbox, "vorrkal://stale");
    SingleInstance first(dataDir.Path());
    EXPECT_FALSE(first.TakeLink());

    alarm(120);  // Without the mend, opening the first two waits for ever; this ends the test instead.
    const std::pair<const char*, std::function<void()>> notFiles[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(mailbox.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { create_symlink("/dev/zero", mailbox); }},
        {"a folder", [&] { create_directories(mailbox / "inside"); }},
    };
    for (const auto& [name, make] : notFiles) {
        make();
        log.lines.clear();
        // The first look moves the thing away and logs it; the other 59 find nothing and must stay
        // silent, or the log would grow with every frame.
        for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(first.TakeLink()) << name;
        EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("set aside"))) << name;
        // A second instance sends this while the first is still running, which shows that the
        // mailbox works again.
        SingleInstance(dataDir.Path()).SendLink("vorrkal://hello");
        EXPECT_EQ(first.TakeLink(), "vorrkal://hello") << name;
    }
    alarm(0);
}

TEST_F(WindowTest, ALockThatCannotBeOpenedKeepsTheGameFromStarting) {
    // A folder in the place of the lock file cannot be opened for writing. The game must then stop
    // with a message and not run without a lock.
    std::filesystem::create_directories(dataDir.Path() / ".lock");
    EXPECT_THROW(SingleInstance{dataDir.Path()}, std::system_error);
    const auto outcome = Shell(fmt::format("{} '{}' --data-dir '{}'", kIgnoringLeaks, kGame, dataDir.Path().string()));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("cannot lock " + (dataDir.Path() / ".lock").string()));
}

TEST_F(WindowTest, OnlyWebPagesAreOpened) {
    EXPECT_TRUE(Desktop::Instance().OpenPage("https://example.com/terms"));
    EXPECT_FALSE(Desktop::Instance().OpenPage("file:///bin/sh"));
    // A refused address leaves the last opened page as it was.
    EXPECT_EQ(Desktop::Instance().LastOpenedPage(), "https://example.com/terms");
}

TEST_F(WindowTest, ASlowMachineCatchesUpButAStallIsSkipped) {
    FramePacer pacer;
    int frames = 0;
    // Draws at 14 a second are each due 4 or 5 frames of a sixtieth. From 0 to 1 second that makes
    // 60, and the frame at time 0 makes 61.
    for (int draw = 0; draw <= 14; ++draw) frames += pacer.TakeDueFrames(draw / 14.0);
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(pacer.TakeDueFrames(1.001), 0);
    // After 29 seconds without a draw the pacer gives its maximum and drops the rest. Were the
    // rest kept, the next call, 0.02 seconds later, would give the maximum again instead of 1.
    EXPECT_EQ(pacer.TakeDueFrames(30), FramePacer::kMostFramesPerDraw);
    EXPECT_EQ(pacer.TakeDueFrames(30.02), 1);
}

}  // namespace
