#pragma once

#include "playtest/Driver.h"
#include "support/TouchTest.h"

namespace support {

/// The whole game, played through the playtest driver.
class GameTest : public TouchTest {
protected:
    using Remote = std::vector<std::pair<std::string, std::string>>;

    /// Starts it, with those remote settings added, and runs until the game scene has started. Preferences that were
    /// set before are kept, so a second call is a restart of the program.
    void StartGame(const Remote& remote = {});
    /// The same, with one level in place of the game's: its "road" and "items" lists without their brackets. The
    /// player's ball is added. Runs until it can be aimed.
    void StartLevel(std::string_view road, std::string_view items, const Remote& remote = {});
    /// Runs lines of a playtest script.
    void Play(std::string_view script);

    /// The parameters of each analytics event of that name since the start.
    std::vector<engine::Json> Reported(std::string_view name) const;
    /// The placement of each ad of that kind ("rewarded", "interstitial") since the start.
    std::vector<std::string> AdsShown(std::string_view kind) const;
    /// Saves NAME.png in the folder VORRKAL_TEST_PICTURES, when that is set.
    void Photograph(const std::string& name);

    std::vector<engine::Json> output;
    std::optional<vorrkal::playtest::Driver> game;

private:
    void Launch(const Remote& remote);
    void ReachGameScene();
};

}  // namespace support
