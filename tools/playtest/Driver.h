#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal::playtest {

/// A command could not do what it was asked.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Ads { Finished, Skipped, Failed, Unavailable };

/// Plays the real game with a finger, on a virtual clock. Whatever fails throws `Failure`.
class Driver : public Object {
public:
    using Output = std::function<void(const Json& line)>;

    /// Installs the game into the running application, which must be fresh, and starts it.
    explicit Driver(Output output = {});

    /// One frame; no faster than real time while a request is in flight.
    void Step();
    void Wait(double seconds);
    /// Whether the condition came to hold in time. It is tested before each frame.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Runs until the bus event has fired more often than `countBefore`, by default than it has so far.
    void Until(const std::string& eventName, double seconds = 30, std::optional<int> countBefore = {});
    int EventCount(const std::string& eventName) const;
    const std::map<std::string, int>& EventCounts() const { return eventCounts; }
    /// As they stood when a finger last came down.
    const std::map<std::string, int>& EventCountsAtLastPress() const { return eventCountsAtLastPress; }

    /// Runs the frame that handles it. Points are canvas pixels from the bottom left.
    void Touch(TouchPhase phase, Vec2 point);
    void TapAt(Vec2 point);
    /// By object name or text.
    void Tap(std::string_view label);
    bool TryTap(std::string_view label);
    /// Random touches and drags.
    void Monkey(double seconds);
    /// Into the text field that has the keys, which Enter then leaves; a frame passes.
    void Type(const std::string& text);

    /// Ads end by themselves; this sets how.
    void SetAds(Ads mode);
    void Shot(const std::filesystem::path& file);
    Json State() const;
    /// Writes one line of output, with the time in front.
    void Print(const Json& members) const;

    /// For the player's own choices, so that they leave the game's generator alone.
    RandomGenerator random;

private:
    void Listen();
    void EndAdSoon();
    void Drag(Vec2 from, Vec2 to, int frames);

    Output output;
    std::map<std::string, int> eventCounts, eventCountsAtLastPress;
    Ads ads = Ads::Finished;
    int drawCalls = 0;
};

}  // namespace vorrkal::playtest
