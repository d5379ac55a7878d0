#pragma once

#include "foundation/prefs/PlayerPrefsController.h"

namespace vorrkal {

/// The two lists of the challenge menu. Each has its own stored records, names and ads.
enum class ChallengeLevelTabType { NONE, CHALLENGE_LEVELS, PUZZLE_LEVELS };

/// One row's fixed data, as its tab reads it from the lists.
struct ChallengeLevelData {
    int Index = 0;
    int Id = 0;
    int InputCount = 0;  ///< The move budget; 0 when the list has no entry.
    int Fee = 0;
    int Price = 0;
    int UnlockLevel = 0;  ///< The shown level number from which it is playable.
};

/// What differs between a pro level and a puzzle level, for the screens that serve both.
struct ChallengeLevelKind {
    ChallengeLevelTabType type;

    static ChallengeLevelKind Pro() { return {ChallengeLevelTabType::CHALLENGE_LEVELS}; }
    static ChallengeLevelKind Puzzle() { return {ChallengeLevelTabType::PUZZLE_LEVELS}; }
    /// That of the level being played; none while a normal level is.
    static std::optional<ChallengeLevelKind> Playing();

    bool IsPuzzle() const { return type == ChallengeLevelTabType::PUZZLE_LEVELS; }
    ChallengeLevelStatusData Status(int index) const;
    void Store(const ChallengeLevelStatusData& status) const;
    void Unlock(int index) const;
    void AddLives(int index, int count) const;
    /// Marks the level won and its prize taken. A replay that is won again keeps the better count of moves.
    void RecordWin(int index, int moves) const;
    /// Remembers the level, and reloads the scene to build it.
    void Start(int index) const;
    /// Clears the loading flag, so that the next load builds a normal level.
    void Close() const;
    /// The chosen position in the lists.
    int PlayingIndex() const;
    /// The prize of the chosen level, as its menu row shows it.
    int PlayingPrize() const;
    std::string Name(std::string_view proName, std::string_view puzzleName) const {
        return std::string(IsPuzzle() ? puzzleName : proName);
    }
};

/// Both kinds' loading flags, for the ways back to the normal levels.
void CloseChallengeLevels();

}  // namespace vorrkal
