#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace engine {
class JsonFields;
}

namespace vorrkal {

/// Each list has one entry for every puzzle level.
struct PuzzleLevelsRemoteData {
    bool PuzzleLevelsActive = false;
    std::vector<int> PuzzleLevelsFunnel;        ///< Level ids.
    std::vector<int> PuzzleLevelsUnlockLevels;  ///< Shown level numbers.
    std::vector<int> PuzzleLevelsFees;          ///< Coins, 0 to 1,000,000.
    std::vector<int> PuzzleLevelsPrizes;        ///< Coins, 0 to 1,000,000.
    int PuzzleLevelsBallCount = 0;              ///< Balls per pop, 1 to 1000.

    void Fields(JsonFields& f);
    /// From "puzzle_levels_data". Each fee, prize or count outside its range is reported, and takes that of the
    /// built-in data at its place.
    static PuzzleLevelsRemoteData Read();
};

/// Remembers, across scene loads, the challenge or puzzle level that the player has chosen.
class ChallengeLevelController : public Component {
public:
    /// Null before `Initialize`.
    static ChallengeLevelController* Instance();

    PuzzleLevelsRemoteData PuzzleLevelsData;
    /// Set by the screens of a special level, so that its menu opens again after the next load.
    bool IsChallengeLevelEnded = false;
    bool IsPuzzleLevelEnded = false;

    void Initialize();

    /// Both take a position in the lists, and reload the game scene. The choice holds until it is closed.
    void SetGameForChallangeLevel(int levelIndex);
    void SetGameForPuzzleLevel(int levelIndex);
    void CloseChallangeLevel() { isLoadingChallangeLevel = false; }
    void ClosePuzzleLevel() { isLoadingPuzzleLevel = false; }

    bool IsLoadingChallangeLevel() const { return isLoadingChallangeLevel; }
    bool IsLoadingPuzzleLevel() const { return isLoadingPuzzleLevel && PuzzleLevelsData.PuzzleLevelsActive; }
    int GetChallangeLevelIndex() const { return challangeLevelIndex; }
    int GetPuzzleLevelIndex() const { return puzzleLevelIndex; }
    int GetChallangeLevelId() const;
    int GetPuzzleLevelId() const;
    int GetChallangePrize() const;

    /// Whether the invitation is due at the current level.
    bool IsChallangeLevelPopUpActive() const;
    bool GetIsPopUpShowed() const;
    void SetPopUpShowed() const;

    /// The levels of the menu: those with a fee, a prize and an unlock level.
    static size_t MenuRows(const std::vector<int>& funnel, const std::vector<int>& fees, const std::vector<int>& prizes,
                           const std::vector<int>& unlockLevels);
    static size_t ProLevelRows();
    size_t PuzzleLevelRows() const;

    /// True while the highest open level has been neither won nor lost; false when none is open.
    bool IsLastUnlockedChallengeLevelPlayed() const;
    bool IsLastUnlockedPuzzleLevelPlayed() const;

private:
    bool isLoadingChallangeLevel = false;
    bool isLoadingPuzzleLevel = false;
    int challangeLevelIndex = 0;
    int puzzleLevelIndex = 0;
};

}  // namespace vorrkal
