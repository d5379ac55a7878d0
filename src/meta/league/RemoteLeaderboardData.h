#pragma once

#include "engine/time/DateTime.h"
#include "foundation/Engine.h"
#include "level/data/RewardData.h"

namespace engine {
class JsonFields;
}

namespace vorrkal {

using LeaderboardLeagueReward = RewardData;

/// The rewards of a range of places; both ends count.
struct LeaderboardLeagueRewardsWrapper : RemoteRewardsData {
    int MinRange = 0, MaxRange = 0;

    void Fields(JsonFields& f);
};

using RewardRanges = std::vector<LeaderboardLeagueRewardsWrapper>;

/// Chances are in percent, and so are gains: of the player's score for the round.
struct LeaderboardLeague {
    int ID = 0;
    std::string Name;
    int MaxScore = 0;  ///< A user with this much moves up; -1 in the top league.
    RewardRanges FirstTimeRewards;
    int MaxUserCount = 0;  ///< An opponent who would move up into a league this full leaves the game.
    int MinUserCount = 0;  ///< It is refilled up to this.

    float AIAFKChance = 0;
    float AIAddScoreChance = 0;
    float AIMinAddScorePercentage = 0, AIMaxAddScorePercentage = 0;
    int AICanAddScoreMaxLimit = 0;  ///< While the player has more, the league's gains are capped.
    float AIMaxAddScorePercentageAfterLimit = 0;

    int MinEnemyCount = 0, MaxEnemyCount = 0;
    float EnemyAddScoreChance = 0;
    float EnemyMinScorePercentage = 0, EnemyMaxScorePercentage = 0;
    float EnemyBehindScoreMultiplier = 0, EnemyFrontScoreMultiplier = 0;

    void Fields(JsonFields& f);
};

/// From one reset of the top league to the next.
struct LeagueSeason {
    DateTime start, end;
};

/// The league's settings, and the calendar that follows from them.
struct RemoteLeaderboardData {
    static constexpr const char* kKey = "new_leaderboard_data";

    /// The remote settings. What cannot be used is reported, and gives way to the built-in data.
    static RemoteLeaderboardData Read();
    /// A complete sample for whoever sets up the remote key.
    static RemoteLeaderboardData Example();

    std::vector<LeaderboardLeague> Leagues;  ///< From the lowest up; at least two.
    RewardRanges TournamentLoopRewards;      ///< Once the first season has been rewarded.
    int RandomEnemyRange = 0;                ///< Rivals are drawn from this many places on either side.
    int ChangeEnemiesLevel = 0;
    bool ResetOnDayOfWeek = false;
    DayOfWeek ResetDayOfWeek = DayOfWeek::Sunday;
    int ResetAfterDayCount = 0;
    std::string ResetHour;
    float AIAddScoreEveryHour_Hour = 0;     ///< Opponents play one round for each such span that the player is away,
    float AIAddScoreEveryHour_MaxHour = 0;  ///< up to this many hours.
    float CloseAfterXSecond = 0;

    /// The nearest whole number of rounds in that time.
    int CatchUpCount(TimeSpan span) const;
    /// The same, but none for less than a whole round's time.
    int RoundsIn(TimeSpan span) const;
    /// For the development log: unlike a season's end, it may fall on the day itself.
    DateTime ResetDateFrom(DateTime now) const;
    LeagueSeason FirstSeason(DateTime now) const;
    /// The season under way, given the end of one that is over.
    LeagueSeason SeasonAfter(DateTime lastEnd, DateTime now) const;

    void Fields(JsonFields& f);

private:
    LeagueSeason AtResetHour(DateTime firstDay, DateTime lastDay) const;
};

}  // namespace vorrkal
