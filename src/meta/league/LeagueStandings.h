#pragma once

#include <list>

#include "meta/league/LeaderboardData.h"
#include "meta/league/RemoteLeaderboardData.h"

namespace vorrkal {

/// The pool of opponents' names.
struct LeaderboardNames {
    std::vector<std::string> Names;

    void Fields(JsonFields& f) { f("Names", Names); }
};

/// Stored and remote scores can be anything, so a sum stops at the ends of int.
int SumOfScores(int a, int b);

/// Every user of every league, and how the simulated ones play. It knows nothing of dates, saves or screens.
/// A rival is an opponent near the player who keeps pace with them.
class LeagueStandings {
public:
    using User = LeaderboardUser;
    using League = LeaderboardLeague;
    using Table = std::vector<User*>;
    /// Whose turn it is while the player is away.
    enum class Leagues { All, BelowTop, Top };

    static constexpr int LAST_ADDED_PLAYER_SCORE_MAX_COUNT = 10;

    /// Empty until `CreateUsers` or `Restore`. The settings must outlive it.
    LeagueStandings(const RemoteLeaderboardData& settings, const LeaderboardNames& names);
    LeagueStandings(const LeagueStandings&) = delete;

    bool showAddScoreLogs = false;

    void CreateUsers(int playerScore);
    /// False, and still empty, for a record without the player. A user of an unknown league is placed by score.
    bool Restore(const LeaderboardData& data);
    /// Fills in all but the dates and the reward flag.
    void Store(LeaderboardData& data) const;

    const User& Player() const { return *player; }
    const League& PlayerLeague() const { return *FindLeague(player->LeagueID); }
    const League& TopLeague() const { return settings.Leagues.back(); }
    bool IsPlayerInTopLeague() const { return player->LeagueID == TopLeague().ID; }
    const League* FindLeague(int id) const;
    /// In the order of the last `UpdateStandings`.
    const Table& TableOf(const League& league) const { return tables[IndexOf(league)]; }
    /// From 1.
    int PlaceOf(const User& user) const;
    /// Writes the `LeagueOrder` of everyone in the player's league.
    void NumberPlaces();

    /// Adds to the player's score, and lets every opponent play a round for it.
    void PlayRound(int playerScore);
    /// Rounds played for the player's average score.
    void CatchUp(int rounds, Leagues leagues);
    /// Everyone in the top league falls back to its threshold, in the same order.
    void ResetTopLeague();
    /// Moves users between leagues, refills and sorts. When the player moved up, returns the league they left.
    const League* UpdateStandings();

    /// Counts a level towards the average.
    void RememberScore(int score);
    /// Counts a level without its score.
    void SkipScore() { ++completedLevelCount; }
    void SetAveragePlayerScore(int score) { lastAddedPlayerScores.assign(LAST_ADDED_PLAYER_SCORE_MAX_COUNT, score); }
    int AveragePlayerScore() const;

private:
    static constexpr int kFirstAverage = 100;

    size_t IndexOf(const League& league) const { return size_t(&league - settings.Leagues.data()); }
    const League& LeagueOf(const User& user) const { return *FindLeague(user.LeagueID); }
    const League& LeagueForScore(int score) const;
    int EntryScore(const League& league) const;
    Table& TableWith(const User& user) { return tables[IndexOf(LeagueOf(user))]; }

    void CreateNewAIUsers();
    void AddUserToLeague(std::string name, const League& league, int score);
    void Enter(User user);
    std::string TakeName();

    void AddUserScore(User& user, int addScore) const;
    void AddScoreByChance(User& user, int addPlayerScore, bool isTimeLogic) const;
    float EnemyPercentage(const User& enemy) const;

    /// False when it has left the game.
    bool MoveByScore(User& user);
    void MoveTo(User& user, const League& league);
    void Refill(const League& league);
    void SetRandomEnemy();
    Table EnemyWindow() const;

    const RemoteLeaderboardData& settings;
    std::list<User> users;      ///< In the order in which they joined.
    std::vector<Table> tables;  ///< One for each league of the settings.
    User* player = nullptr;
    std::vector<std::string> unusedNames;
    std::vector<int> lastEnemyUserIDs;
    std::vector<int> lastAddedPlayerScores;  ///< A ring.
    int completedLevelCount = 1;
    int lastUserID = 0;
};

}  // namespace vorrkal
