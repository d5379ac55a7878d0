/*
 * Runs the application frame by frame, acts as its finger and prints what happens. Waits, touches,
 * taps and typing all come down to Step, so the game moves on while the driver is asked to do
 * something. Listeners count the bus events and print them along with analytics, ads and caught
 * errors; Until and EventCount read those counts. Ads come from a local provider, and the driver
 * ends them after a short delay in the mode last set.
 */
#include "playtest/Driver.h"

#include <thread>

#include "content/Game.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "foundation/events/EventBus.h"
#include "foundation/scheduling/Run.h"
#include "playtest/GameState.h"
#include "services/ads/LocalAdProvider.h"
#include "services/analytics/Quillbex.h"

namespace vorrkal::playtest {
namespace {

constexpr float kAdSeconds = 0.5f;
/// By `AdFormat`.
constexpr const char* kAdNames[] = {"banner", "interstitial", "rewarded", "app_open"};

}  // namespace

// The complement of the application's seed makes the player's choices repeatable for a seed,
// without starting from the same seed as the application.
Driver::Driver(Output output) : random(~App().Options().seed), output(std::move(output)) {
    // Comes before the installation, so that events fired while the game is installed and started
    // are counted and printed.
    Listen();
    InstallGame(App());
    App().Start();
}

void Driver::Listen() {
    EventBus::OnAnyFired().Subscribe(this, [this](std::string_view name) {
        ++eventCounts[std::string(name)];
        Print(Json::Object().Set("event", name));
    });
    Quillbex::OnReported().Subscribe(this, [this](const std::string& name, const Params& bag) {
        Print(Json::Object().Set("analytics", name).Set("params", bag.ToJson()));
    });
    LocalAdProvider::Instance().onAdShown.Subscribe(this, [this](AdFormat format, const std::string& placement) {
        Print(Json::Object().Set("ad", kAdNames[int(format)]).Set("placement", placement));
        EndAdSoon();
    });
    App().onCaughtError.Subscribe(this,
                                  [this](const std::string& message) { Print(Json::Object().Set("error", message)); });
}

void Driver::Print(const Json& members) const {
    if (!output) return;
    // Rounds to hundredths: 12.3456 becomes 12.35. It is set first so that the time leads the
    // line.
    Json line = Json::Object().Set("t", std::round(Time::RealNow() * 100) / 100);
    for (const Json& member : members.Members()) line.Set(member.Name(), member);
    output(line);
}

void Driver::Step() {
    // An answer from the network takes real time, while frames can run faster than that. Without
    // the sleep, a wait in game time could run out before the answer had a chance to arrive.
    if (HttpClient::Instance().RequestsInFlight() > 0)
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    App().Frame();
}

void Driver::Wait(double seconds) {
    WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The limit is a number of frames. With frames of 0.02 s, one second allows 50 steps and 51
    // tests, the last one after the final step. Zero seconds test once and run no frame.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); Step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

int Driver::EventCount(const std::string& eventName) const {
    const auto found = eventCounts.find(eventName);
    return found == eventCounts.end() ? 0 : found->second;
}

void Driver::Until(const std::string& eventName, double seconds, std::optional<int> countBefore) {
    // With an older count given, an event that has already fired since then satisfies this at
    // once, without a frame.
    const int before = countBefore.value_or(EventCount(eventName));
    if (!WaitFor([&] { return EventCount(eventName) > before; }, seconds))
        throw Failure(fmt::format("{} did not fire within {} s", eventName, seconds));
}

void Driver::Touch(TouchPhase phase, Vec2 point) {
    // Copied before the press is handled, so events from the press's own frame count as coming
    // after it.
    if (phase == TouchPhase::Down) eventCountsAtLastPress = eventCounts;
    Input::Instance().Touch(0, phase, point);
    Step();
}

// Takes four frames: down, two moves on the spot, and up.
void Driver::TapAt(Vec2 point) { Drag(point, point, 2); }

void Driver::Type(const std::string& text) {
    Input::Instance().onText.Emit(text);
    Input::Instance().onKey.Emit(Key::Enter);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(TouchPhase::Down, from);
    // Starts at 1 so that the last move lands on the target: four frames give 0.25, 0.5, 0.75 and
    // 1 of the way.
    for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Move, Lerp(from, to, float(i) / float(frames)));
    Touch(TouchPhase::Up, to);
}

// When the button cannot be reached no frame runs, so a loop around this has to pass time itself.
bool Driver::TryTap(std::string_view label) {
    const auto button = FindReachableButton(label);
    if (button) TapAt(button->point);
    return button.has_value();
}

void Driver::Tap(std::string_view label) {
    if (!TryTap(label)) throw Failure(fmt::format("no button \"{}\" can be reached", label));
}

void Driver::Monkey(double seconds) {
    const auto anywhere = [this] { return Vec2{random.Value(), random.Value()} * Screen::Instance().CanvasSize(); };
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; Wait(random.Range(0.f, 0.4f))) {
        const auto buttons = ReachableButtons();
        // 0 taps a reachable button if there is one, 1 taps a random point, and higher values drag
        // from a random point.
        const int choice = random.Range(0, 4);
        const Vec2 point = choice == 0 && !buttons.empty() ? random.Pick(buttons).point : anywhere();
        if (choice < 2) {
            TapAt(point);
        } else {
            const Vec2 end = point + random.InsideUnitCircle() * 400.f;
            Drag(point, end, random.Range(3, 40));
        }
    }
}

void Driver::SetAds(Ads mode) {
    ads = mode;
    LocalAdProvider::Instance().SetAvailable(mode != Ads::Unavailable);
}

void Driver::EndAdSoon() {
    using Ending = LocalAdProvider::Ending;
    // Settled when the ad is shown, so a later SetAds does not change an ad already on the screen.
    // Unavailable also maps to a failed ending.
    const Ending ending = ads == Ads::Finished  ? Ending::Finished
                          : ads == Ads::Skipped ? Ending::Skipped
                                                : Ending::Failed;
    Run::AfterRealtime(this, kAdSeconds, [ending] { LocalAdProvider::Instance().EndAd(ending); });
}

void Driver::Shot(const std::filesystem::path& file) {
    const Capture capture = CaptureFrame();
    capture.picture.SavePng(file);
    // Kept for State, which reports 0 until the first shot.
    drawCalls = capture.drawCalls;
}

Json Driver::State() const {
    std::vector<std::string> buttons;
    for (const ReachableButton& button : ReachableButtons()) buttons.push_back(button.name);
    return GameState().Set("texts", VisibleTexts()).Set("buttons", buttons).Set("draw_calls", drawCalls);
}

}  // namespace vorrkal::playtest
