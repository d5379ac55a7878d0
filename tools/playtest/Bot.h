#pragma once

#include "playtest/Driver.h"

namespace vorrkal::playtest {

/// Plays with one finger. It aims at what a player would see, with a few degrees of error.
class Bot {
public:
    struct Outcome {
        bool isWon = false;
        int throws = 0;
        double seconds = 0;
        int largestSwarm = 0;
    };

    explicit Bot(Driver& driver) : driver(driver) {}

    /// Whether a touch on the road would now begin an aim.
    static bool CanAim();
    /// The marble race's panel waits for the press that starts the race.
    static bool RaceWaitsForThrow();
    /// Presses, drags until the aim is that many degrees to the right, and holds.
    void Aim(float degrees);
    void Release();
    void Throw(float degrees);
    /// Taps through whatever covers the road.
    void ClearTheView();
    /// Presses each booster of the start screen's row that is in stock.
    void UseBoosters();
    /// Clears what covers the road, and plays until the level is won or lost.
    Outcome PlayLevel();
    /// Lets the first screen that follows a level's end come in.
    void AwaitResult();
    /// Wins that many more levels, and stops at the start of the next. It retries losses, buys the upgrades that it can
    /// afford while they still help and then the worn skin's levels in the shop, spends its boosters on a retry, and
    /// declines ads.
    void Play(int levels);

    /// Called once in each level that it plays, right after the first throw: a test may look at the swarm there.
    std::function<void()> afterFirstThrow;

private:
    /// False when the aim gave way to a late pop, such as that of a box which takes a moment to open.
    bool TryThrow(float degrees);
    bool TapWayOn();
    void ReachTheRoad();
    void AnswerTheBoard();
    /// Starts the race in the green band, and taps until the racer is in.
    void RaceMarbles();
    void BuyUpgrades();
    void BuySkinUpgrades();

    Driver& driver;
    Vec2 finger;
    bool hasAnsweredBoard = false;
};

}  // namespace vorrkal::playtest
