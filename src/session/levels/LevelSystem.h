#pragma once

#include <string>

namespace vorrkal {

/// The level number that the player sees, and the steps from one level to another.
class LevelSystem {
public:
    static LevelSystem& Instance();
    /// The shown number, from 1. It advances when the next level is loaded, not at the win.
    static int GetLevelIndex();

    std::string mainLevel = "Game";  ///< The scene that is loaded anew for every attempt.

    void ProceedToNextLevel() const;
    void ProceedToPreviousLevel() const;
    /// Jumps to where the player would be after passing that many levels.
    void SetLevel(int index) const;
    void LevelReset() const;
};

}  // namespace vorrkal
