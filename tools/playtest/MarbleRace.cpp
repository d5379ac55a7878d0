// What a player does in the marble race: stop the needle in the green, then tap as fast as a thumb can.
#include "engine/canvas/Button.h"
#include "playtest/Bot.h"
#include "session/hub/GameStatusHandler.h"
#include "ui/hud/MarbleRaceMainPanel.h"

namespace vorrkal::playtest {
namespace {

constexpr double kBetweenTapsSeconds = 0.05;
constexpr double kLongestRaceSeconds = 30;

// Finds a hidden panel as well, so a result does not mean that the race is on; RaceWaitsForThrow
// also looks at the button.
MarbleRaceMainPanel* Panel() { return Scene::Current().Find<MarbleRaceMainPanel>(Inactive::Include); }

bool IsNeedleInGreen(const MarbleRaceMainPanel& panel) {
    // x is the band's left border and y its right; a needle exactly on either is outside.
    const Vec2 green = panel.GreenRange();
    return green.x < panel.NeedleX() && panel.NeedleX() < green.y;
}

}  // namespace

bool Bot::RaceWaitsForThrow() {
    const MarbleRaceMainPanel* panel = Panel();
    return panel && panel->throwButton && panel->throwButton->gameObject.IsActive() && !panel->IsPressed();
}

void Bot::RaceMarbles() {
    // Relies on RaceWaitsForThrow having just found the panel, as PlayLevel makes sure.
    MarbleRaceMainPanel& panel = *Panel();
    // If the needle is not caught in time, the throw is pressed all the same.
    driver.WaitFor([&] { return IsNeedleInGreen(panel); }, 3 * panel.inputLineSpeed);
    driver.Tap("MarbleRaceThrow");
    const int endsBefore = driver.EventCount("OnMarbleRaceDeactivated");
    const auto isOver = [&] {
        return driver.EventCount("OnMarbleRaceDeactivated") > endsBefore ||
               GameStatusHandler::Instance()->Outcome().IsEnded();
    };
    for (const double start = Time::RealNow(); !isOver(); driver.Wait(kBetweenTapsSeconds)) {
        if (Time::RealNow() - start > kLongestRaceSeconds) throw Failure("the marble race did not end");
        // A miss is ignored, since the button may be gone before the race's end is reported.
        driver.TryTap("MarbleRaceTap");
    }
}

}  // namespace vorrkal::playtest
