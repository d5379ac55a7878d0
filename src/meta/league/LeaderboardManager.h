#pragma once

#include "engine/Core.h"
#include "engine/storage/Prefs.h"
#include "meta/league/LeagueStandings.h"

namespace vorrkal {

class LeaderboardPopup;

/// The league against simulated opponents: its clock, its seasons, its saved state and its prizes. It lives for the
/// whole run, and drives the league popup of whichever scene is loaded.
class LeaderboardManager : public Component {
public:
    static constexpr int PLAYER_ID = LeaderboardUser::PLAYER_ID;
    /// The sum of all level scores, which the rank ladder keeps too.
    static constexpr PrefInt kRunningScore{"_current_player_rank"};
    /// A prize that has been won and not yet claimed, so that quitting cannot lose it.
    static constexpr PrefText kUnclaimedRewards{"leaderboard_unclaimed_rewards"};

    /// Null before it has started, and while the league is switched off.
    static LeaderboardManager* Instance();
    static int GetScore() { return kRunningScore.Get(); }

    LeaderboardNames leaderboardNames;
    bool showAddScoreLogs = false;

    /// The league is built once the server's time is known. Scores that come earlier wait for that.
    bool IsReady() const { return standings.has_value(); }
    const LeagueStandings& Standings() const { return standings.value(); }
    const RemoteLeaderboardData& Settings() const { return settings; }
    const std::vector<LeaderboardLeague>& Leagues() const { return settings.Leagues; }
    /// What the places of that league win now.
    const RewardRanges& RewardsOf(const LeaderboardLeague& league) const;
    /// It runs on from the server's time, whatever happens to the device's clock.
    DateTime LocalTime() const { return localDate.AddSeconds(Time::RealNow() - createTime); }
    DateTime LastTournamentEndDate() const { return lastTournamentEndDate; }

    void SaveLeaderboardData();
    /// Nothing happens by itself when a season ends: it is noticed at the next win or start, or through this.
    void ResetTournamentOnTimerEnded() { ReturningUserLogic(true); }

    static void GiveMoneyPrize(float amount);

    // For developers.
    /// The league is built anew at the next start.
    void ClearLeaderboardData();
    /// Logs a sample of the remote settings.
    static void SetRemoteData();

private:
    using Action = std::function<void()>;
    struct Prize {
        const LeaderboardLeague* league;
        RewardList rewards;
        bool isTournamentEnded;
    };

    void OnStart() override;
    void Subscribe();
    Routine WaitForServerTime();
    void SetClock(DateTime now);
    void LogDates() const;
    void OnNextLevelLoaded();
    void CreateLeaderboard();
    void NewUserLogic();
    void CreateReturningUserData(const LeaderboardData& stored);

    void AddLevelScore(int addScore);
    void AddPlayerScoreOnLevelComplete(int addScore);
    void AddScoreAfterSeasonEnd(int addScore);
    bool IsSeasonOver() const { return LocalTime() >= lastTournamentEndDate; }
    void ReturningUserLogic(bool isTournamentEnded);
    void ResetTournamentLogic();
    void ResetTournament(const LeagueSeason& next);

    void CacheBeforeChangeUserData();
    /// Updates the standings and animates the table; a promotion's prize follows.
    void ShowNewStandings();
    void UpdateUI(Action onComplete, bool playAnimation);
    void ReportSeen() const;
    void ChangeDate(const std::string& text);
    void ChangePlayerAvgScore(const std::string& text);

    // The prizes are in LeaderboardPrizes.cpp.
    void WinPrize(const LeaderboardLeague& league, int playerStanding, bool isTournamentEnded);
    /// A promotion is celebrated first, after confetti unless the player is in a hurry.
    void PresentPrize(bool isHurried = false);
    void ShowClaimPanel();
    void ClaimPrize();
    void GiveUnclaimedRewards();

    RemoteLeaderboardData settings;
    std::optional<LeagueStandings> standings;
    Ref<LeaderboardPopup> popup;
    LeaderboardUser beforeChangeUserData;  ///< The player as the table last showed them.
    std::optional<Prize> prize;
    std::vector<int> earlyScores;
    bool isTournamentRewardClaimedBefore = false;

    DateTime localDate;
    double createTime = 0;      ///< The real time at which the clock read `localDate`.
    DateTime resetDateAtStart;  ///< Only logged.
    DateTime lastOnlineDate, firstLeaderboardCreateDate, lastTournamentEndDate;
};

}  // namespace vorrkal
