#pragma once

namespace vorrkal {

/// Tells the rest of the game, the tasks and the analytics services that a level has started, been won or been lost.
class GameManager {
public:
    static GameManager& Instance();

    void StartGame() const;
    void WinGame() const;
    void LoseGame() const;
};

}  // namespace vorrkal
