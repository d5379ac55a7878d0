#pragma once

#include "meta/league/screens/LeaderboardLeageUI.h"

namespace vorrkal {

/// Plays the change of the player's score and place on the table: a count-up, a row-by-row climb, or a flight.
class LeaderboardLeagueAnimations {
public:
    static constexpr int VISIBLE_RANK_BAR_COUNT = 8;
    static constexpr float SWITCH_ACTION_DURATION = 0.35f;

    /// The table must hold the new standings. `onComplete` runs at the end, unless the table settles first.
    static void PointsChanged(LeaderboardLeageUI& table, const LeaderboardUser& oldData,
                              std::function<void()> onComplete);

private:
    LeaderboardLeagueAnimations(LeaderboardLeageUI& table, const LeaderboardUser& oldData);
    static Routine Play(LeaderboardLeagueAnimations animation, std::function<void()> onComplete);

    Routine Choose();
    Routine CountUp();
    Routine SwitchAnimation();
    Routine ClaimRankAnimation();
    Routine Top3IncludedSwitchAnimation();

    bool IsSmallClimb() const;
    /// Puts the player back where they were.
    void Rewind();
    Routine WaitForAppearance();
    Routine SwitchUp();
    Routine SwitchOnce(int score);
    /// Lifts the player's row out of the table, and carries it up to that place.
    Routine FlyTo(int place);
    Tween Count(float seconds, std::function<void(float fraction)> show) const;
    LeaderboardUser& EntryAt(int place) const { return table.data.at(size_t(place - 1)); }

    LeaderboardLeageUI& table;
    Owner owner;
    LeaderboardUser me;  ///< As far as the climb has got.
    LeaderboardUser newData;
};

}  // namespace vorrkal
