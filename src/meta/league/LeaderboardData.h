#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct LeaderboardUser {
    int ID = 0;
    std::string Name;
    int Score = 0;
    int LeagueID = 0;
    bool IsAFK = false;
    bool IsEnemy = false;
    bool HideContent = false;
    int LeagueOrder = 0;

    void Fields(JsonFields& f) {
        f("ID", ID)("Name", Name)("Score", Score)("LeagueID", LeagueID)("IsAFK", IsAFK)("IsEnemy", IsEnemy);
        f("HideContent", HideContent)("LeagueOrder", LeagueOrder);
    }
};

/// The stored state of the league. Dates are in DateTime's general format.
struct LeaderboardData {
    std::vector<LeaderboardUser> Users;
    int LastUserID = 0;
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
