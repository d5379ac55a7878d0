/*
 * Describes the league's users and saved state, and names each stored field once for JSON reading
 * and writing. The standings fill in users, counters and recent scores, the manager the dates and
 * the claimed flag. Dates stay text here and are parsed by the manager after loading.
 */
#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct LeaderboardUser {
    // Opponents are numbered from 1 upwards, so this negative ID cannot clash with theirs.
    static constexpr int PLAYER_ID = -1;

    int ID = 0;
    std::string Name;
    int Score = 0;
    int LeagueID = 0;
    bool IsAFK = false;    ///< Never scores.
    bool IsEnemy = false;  ///< One of the player's rivals.
    bool HideContent = false;
    int LeagueOrder = 0;  ///< The place, from 1, when it was last noted.

    bool IsMine() const { return ID == PLAYER_ID; }
    void SetLeagueOrder(int place) { LeagueOrder = place; }

    void Fields(JsonFields& f) {
        f("ID", ID)("Name", Name)("Score", Score)("LeagueID", LeagueID)("IsAFK", IsAFK)("IsEnemy", IsEnemy);
        f("HideContent", HideContent)("LeagueOrder", LeagueOrder);
        // Written but never read back, because it follows from ID.
        if (bool isMine = IsMine(); !f.IsReading()) f("IsMine", isMine);
    }
};

/// The stored state of the league. Dates are in DateTime's general format.
struct LeaderboardData {
    std::vector<LeaderboardUser> Users;
    int LastUserID = 0;
    // Slots for which no rival was found hold 0.
    std::vector<int> LastEnemyIDs;
    std::string FirstLeaderboardCreateDate;
    std::string LastTournamentEndDate;
    std::string LastOnlineDate;
    std::vector<int> LastAddedPlayerScores;
    int CompleteLevelCount = 0;
    bool IsTournamentRewardClaimedBefore = false;

    void Fields(JsonFields& f) {
        f("Users", Users)("LastUserID", LastUserID)("LastEnemyIDs", LastEnemyIDs);
        f("FirstLeaderboardCreateDate", FirstLeaderboardCreateDate)("LastTournamentEndDate", LastTournamentEndDate);
        f("LastOnlineDate", LastOnlineDate)("LastAddedPlayerScores", LastAddedPlayerScores);
        f("CompleteLevelCount", CompleteLevelCount)("IsTournamentRewardClaimedBefore", IsTournamentRewardClaimedBefore);
    }
};

}  // namespace vorrkal
