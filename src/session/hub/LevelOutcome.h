#pragma once

namespace vorrkal {

class GameStatusHandler;

/// Decides, once, whether the attempt at a level is won or lost. Every end of a level goes through it: the throw
/// watcher, the claim timer, the emptied road, the chain wall, the puzzle finish, the shrine and the pieces that can
/// fail a level. Only a revive lets the level end again.
class LevelOutcome {
public:
    explicit LevelOutcome(GameStatusHandler& hub) : hub(hub) {}

    /// A ball has reached the finish, so the level will be won.
    bool IsFinished() const { return isFinished; }
    bool IsEnded() const { return isEnded; }
    bool IsWon() const { return isEnded && isFinished; }

    void MarkFinished() { isFinished = true; }
    /// Ends the level, unless it has ended: won when a ball has reached the finish, and otherwise lost.
    void Complete();
    /// Ends the level as lost, whatever has reached the finish.
    void Fail();
    /// Lets a lost level go on.
    void Revive();
    /// Starts the attempt anew.
    void ForceRestart();

private:
    void Win();
    void Lose();
    void ReportFailPoint() const;

    GameStatusHandler& hub;
    bool isFinished = false;
    bool isEnded = false;
};

}  // namespace vorrkal
