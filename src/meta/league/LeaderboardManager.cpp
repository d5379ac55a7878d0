/*
 * Runs the league's clock, seasons and saved state, and leaves the scoring itself to
 * LeagueStandings. Start-up waits for the server's time, sets the clock, finds the popup, and then
 * restores or creates the standings; scores that arrive before that are queued and replayed. A
 * level score plays a round, or first starts a new season if the old one is over. CatchUp and
 * PlayRound change only scores, so UpdateStandings has to follow to bring leagues and places into
 * line. The cached player tells the table where its animation starts.
 */
#include "meta/league/LeaderboardManager.h"

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "meta/league/screens/LeaderboardLeageUI.h"
#include "meta/league/screens/LeaderboardPopup.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/time/TamberTime.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

using Who = LeagueStandings::Leagues;

/// One that does not read is the earliest date.
DateTime ReadStoredDate(const std::string& text) {
    // For the season's end this means that the season counts as over, and a new one starts.
    return TryDate(PlayerPrefsController::LEADERBOARD_DATA.key, text).value_or(DateTime());
}

}  // namespace

LeaderboardManager* LeaderboardManager::Instance() { return InstanceSlot<LeaderboardManager>().Get(); }

void LeaderboardManager::OnStart() {
    if (!ConfigVars::Instance().new_leaderboard_active || !KeepFirstInstance(*this)) return;
    Subscribe();
    settings = RemoteLeaderboardData::Read();
    StartRoutine(WaitForServerTime());
}

void LeaderboardManager::Subscribe() {
    using Events = GameEvents;
    EventBus& bus = Bus();
    bus.Subscribe<Events::OnNextLevelLoaded>(this, &LeaderboardManager::OnNextLevelLoaded);
    bus.Subscribe<Events::OnChallangeLevelLoaded>(this, &LeaderboardManager::OnNextLevelLoaded);
    bus.Subscribe<Events::OnPuzzleLevelLoaded>(this, &LeaderboardManager::OnNextLevelLoaded);
    bus.Subscribe<Events::OnBossLevelLoaded>(this, &LeaderboardManager::OnNextLevelLoaded);
    bus.Subscribe<Events::OnShowLeaderboard>(this,
                                             [this](const Events::OnShowLeaderboard& e) { AddLevelScore(e.addScore); });
    bus.Subscribe<Events::OnLeaderboardSeen>(this, [this] { Run::After(this, 0.02f, [this] { ReportSeen(); }); });
    bus.Subscribe<Events::OnLeaderboardChangeDate>(
        this, [this](const Events::OnLeaderboardChangeDate& e) { ChangeDate(e.DateStr); });
    bus.Subscribe<Events::OnLeaderboardChangePlayerAvgScore>(
        this, [this](const Events::OnLeaderboardChangePlayerAvgScore& e) { ChangePlayerAvgScore(e.AvgScore); });
}

Routine LeaderboardManager::WaitForServerTime() {
    while (!TamberTime::Instance().IsResultComplete()) co_await NextFrame();
    // The clock comes first, because creating the standings compares stored dates with LocalTime.
    SetClock(TamberTime::Instance().NowDateTime().ToLocalTime());
    ConfigVars::Instance().LocalDate = localDate.ToString();
    // Finds the popup before the standings are built, as restoring them may already open it and
    // show a prize.
    OnNextLevelLoaded();
    CreateLeaderboard();
    resetDateAtStart = settings.ResetDateFrom(LocalTime());
    LogDates();
    for (const int score : std::exchange(earlyScores, {})) AddLevelScore(score);
}

// Both values must be set together, since LocalTime adds the real seconds passed since createTime
// to localDate. Set to 12:00 at real second 40, the clock reads 12:01 at second 100.
void LeaderboardManager::SetClock(DateTime now) {
    localDate = now;
    createTime = Time::RealNow();
}

void LeaderboardManager::LogDates() const {
    TamberLogger::SpecialLog("localDate: " + LocalTime().ToString(), LogEnvironment::Development);
    TamberLogger::SpecialLog("resetDate: " + resetDateAtStart.ToString(), LogEnvironment::Development);
}

void LeaderboardManager::OnNextLevelLoaded() {
    if (popup) return;
    GiveUnclaimedRewards();  // The popup that was to present them has gone.
    if (const UIManager* ui = UIManager::Instance()) popup = ui->GetPopupPanel<LeaderboardPopup>();
}

void LeaderboardManager::CreateLeaderboard() {
    standings.emplace(settings, leaderboardNames).showAddScoreLogs = showAddScoreLogs;
    const auto stored = PlayerPrefsController::GetLeaderboardData();
    // Restore refuses before it has changed anything, so NewUserLogic can fill the same object.
    if (stored && standings->Restore(*stored)) {
        CreateReturningUserData(*stored);
    } else {
        NewUserLogic();
    }
    ConfigVars::Instance().ChangeTournamentEndDate(lastTournamentEndDate.ToString());
}

void LeaderboardManager::NewUserLogic() {
    standings->CreateUsers(GetScore());
    firstLeaderboardCreateDate = lastOnlineDate = LocalTime();
    const LeagueSeason season = settings.FirstSeason(LocalTime());
    lastTournamentEndDate = season.end;
    // The season may have begun before this moment, so the top league plays the rounds it would
    // have had since then.
    standings->CatchUp(settings.RoundsIn(LocalTime() - season.start), Who::Top);
    standings->UpdateStandings();
    CacheBeforeChangeUserData();
    SaveLeaderboardData();
}

void LeaderboardManager::CreateReturningUserData(const LeaderboardData& stored) {
    firstLeaderboardCreateDate = ReadStoredDate(stored.FirstLeaderboardCreateDate);
    lastTournamentEndDate = ReadStoredDate(stored.LastTournamentEndDate);
    lastOnlineDate = ReadStoredDate(stored.LastOnlineDate);
    isTournamentRewardClaimedBefore = stored.IsTournamentRewardClaimedBefore;
    // Restored tables are in stored order, and places are only right once this has sorted them.
    standings->UpdateStandings();
    CacheBeforeChangeUserData();
    // ReturningUserLogic does not open the popup after a season's end, so it is opened here for
    // the final table and the prize.
    if (IsSeasonOver() && standings->IsPlayerInTopLeague() && popup) popup->Open();
    ReturningUserLogic(false);
}

void LeaderboardManager::SaveLeaderboardData() {
    if (!IsReady()) return;
    LeaderboardData data{.FirstLeaderboardCreateDate = firstLeaderboardCreateDate.ToString(),
                         .LastTournamentEndDate = lastTournamentEndDate.ToString(),
                         .LastOnlineDate = lastOnlineDate.ToString(),
                         .IsTournamentRewardClaimedBefore = isTournamentRewardClaimedBefore};
    standings->Store(data);
    PlayerPrefsController::SetLeaderboardData(ToJsonText(data));
}

void LeaderboardManager::ClearLeaderboardData() {
    kRunningScore.Set(0);
    PlayerPrefsController::SetLeaderboardData("");
    isTournamentRewardClaimedBefore = false;
}

void LeaderboardManager::SetRemoteData() { log::Info(ToJsonText(RemoteLeaderboardData::Example())); }

void LeaderboardManager::AddLevelScore(int addScore) {
    // The running score is left alone until the replay, so CreateUsers does not count an early
    // score that is added again later.
    if (!IsReady()) return earlyScores.push_back(addScore);
    if (IsSeasonOver()) {
        AddScoreAfterSeasonEnd(addScore);
    } else {
        AddPlayerScoreOnLevelComplete(addScore);
    }
    kRunningScore.Set(SumOfScores(GetScore(), addScore));
    SaveLeaderboardData();
}

void LeaderboardManager::AddPlayerScoreOnLevelComplete(int addScore) {
    // The old score and place must be cached before the round changes them, or the table would
    // have no climb to show.
    CacheBeforeChangeUserData();
    standings->RememberScore(addScore);
    standings->PlayRound(addScore);
    // Time up to this win is settled by the round just played and is not caught up again.
    lastOnlineDate = LocalTime();
    // Comes before ShowNewStandings, because a promotion calls StopAutoClose there.
    if (popup) popup->SetReadyAutoClose(settings.CloseAfterXSecond);
    ShowNewStandings();
}

void LeaderboardManager::AddScoreAfterSeasonEnd(int addScore) {
    // Closes the old season first, so that this score counts in the new one.
    ReturningUserLogic(true);
    standings->SkipScore();
    standings->UpdateStandings();
    CacheBeforeChangeUserData();
    standings->PlayRound(addScore);
    // In the top league the ended season stays on the screen until its prize is claimed.
    if (!prize) ShowNewStandings();
}

void LeaderboardManager::ReturningUserLogic(bool isTournamentEnded) {
    if (!IsReady()) return;
    // Counted before lastOnlineDate moves on; the season's end below needs the old date too.
    const int rounds = settings.RoundsIn(LocalTime() - lastOnlineDate);
    standings->CatchUp(rounds, Who::BelowTop);
    standings->UpdateStandings();
    const bool isOver = IsSeasonOver();
    if (isOver) {
        ResetTournamentLogic();
    } else {
        standings->CatchUp(rounds, Who::Top);
        standings->UpdateStandings();
    }
    lastOnlineDate = LocalTime();
    SaveLeaderboardData();

    if (rounds == 0 || isTournamentEnded || isOver || !popup) return;
    popup->Open();
    CacheBeforeChangeUserData();
    UpdateUI({}, true);
}

void LeaderboardManager::ResetTournamentLogic() {
    // The ended season is played out only up to its end; the time after that belongs to the next
    // one.
    standings->CatchUp(settings.RoundsIn(lastTournamentEndDate - lastOnlineDate), Who::All);
    standings->UpdateStandings();
    ResetTournament(settings.SeasonAfter(lastTournamentEndDate, LocalTime()));
}

void LeaderboardManager::ResetTournament(const LeagueSeason& next) {
    if (standings->IsPlayerInTopLeague()) {
        // The final place is noted before ResetTopLeague levels the scores, and the prize below is
        // chosen by it.
        CacheBeforeChangeUserData();
        // The table gets copies of the users, so the reset further down does not disturb the final
        // standings on screen.
        UpdateUI({}, false);
        WinPrize(standings->PlayerLeague(), beforeChangeUserData.LeagueOrder, true);
        PresentPrize();
    }
    standings->ResetTopLeague();
    lastTournamentEndDate = next.end;
    // Gives the top league the rounds already due in a season that may have begun while the player
    // was away.
    standings->CatchUp(settings.CatchUpCount(LocalTime() - next.start), Who::Top);
    standings->UpdateStandings();
}

void LeaderboardManager::CacheBeforeChangeUserData() {
    // Numbering comes first, because the copy takes its LeagueOrder from it.
    standings->NumberPlaces();
    beforeChangeUserData = standings->Player();
}

void LeaderboardManager::ShowNewStandings() {
    const LeaderboardLeague* left = standings->UpdateStandings();
    if (!left) return UpdateUI({}, true);
    // A promotion pays what first place wins in the league left behind, whatever place the player
    // held.
    WinPrize(*left, 1, false);
    UpdateUI([this] { PresentPrize(); }, true);
}

void LeaderboardManager::UpdateUI(Action onComplete, bool playAnimation) {
    if (!popup) return;
    const LeaderboardUser& player = standings->Player();
    const LeaderboardLeague& shown = *standings->FindLeague(beforeChangeUserData.LeagueID);
    const bool hasChangedLeague = shown.ID != player.LeagueID;
    std::vector<LeaderboardUser> users;
    // The player is no longer in the old league's table, so a copy goes in front under that
    // league's ID. With a threshold of 1000, a climb from 980 to 1030 puts the player at the head
    // of the old list.
    if (hasChangedLeague) users.emplace_back(player).LeagueID = shown.ID;
    for (const LeaderboardUser* user : standings->TableOf(shown)) users.push_back(*user);

    LeaderboardLeageUI& table = *popup->LeaderboardLeagueUI;
    table.UpdateLeague(std::move(users), beforeChangeUserData, shown.ID, std::move(onComplete), playAnimation);
    if (standings->IsPlayerInTopLeague()) table.StartTimer(float((lastTournamentEndDate - LocalTime()).TotalSeconds()));
    if (!hasChangedLeague) return;
    // The next update climbs through the new league from below its last place.
    beforeChangeUserData = player;
    beforeChangeUserData.SetLeagueOrder(int(standings->TableOf(standings->PlayerLeague()).size()) + 1);
}

void LeaderboardManager::ReportSeen() const {
    if (!IsReady()) return;
    const LeaderboardUser& player = standings->Player();
    Analytics::SendEvent("leaderboard_seen", {{"total_last_score", player.Score},
                                              {"previous_rank_order", beforeChangeUserData.LeagueOrder},
                                              {"current_rank_order", standings->PlaceOf(player)},
                                              {"added_score", player.Score - beforeChangeUserData.Score},
                                              {"current_tier", standings->PlayerLeague().Name}});
}

void LeaderboardManager::ChangeDate(const std::string& text) {
    if (const auto date = DateTime::Parse(text)) SetClock(*date);
    LogDates();
    ReturningUserLogic(false);
    ConfigVars::Instance().ChangeTournamentEndDate(lastTournamentEndDate.ToString());
}

void LeaderboardManager::ChangePlayerAvgScore(const std::string& text) {
    const auto score = ParseInt(text);
    if (!score || !IsReady()) return;
    standings->SetAveragePlayerScore(*score);
    SaveLeaderboardData();
}

}  // namespace vorrkal
