#pragma once

#include "engine/core/Subject.h"
#include "social/TournamentRepository.h"

namespace vorrkal::QuillbexSocial {

/// The notices that tournaments and results raise for the service.
struct TournamentNotices {
    static TournamentNotices& Instance();
    Subject<> onTournamentJoined;
    Subject<int, int> onTournamentClaimed;
};

/// One that the service shares is kept until the answers to its requests have come; one held otherwise must outlive
/// them.
class Tournament : public std::enable_shared_from_this<Tournament> {
public:
    explicit Tournament(TournamentData data) : tournamentData(data) {}

    int TournamentId() const { return tournamentData.tournamentID; }
    int64_t StartTime() const { return tournamentData.startDateUnix; }
    int64_t EndTime() const { return tournamentData.endDateUnix; }
    bool IsRunning() const { return tournamentData.tournamentState == TournamentState::Running; }

    /// A join answered without a board gives an empty one.
    void Join(std::function<void(const std::vector<BoardPlayer>&)> onResponse, TextCallback onError, int segmentId = 0);
    void AddScore(int score, Action onResponse, TextCallback onError);
    /// The server's board, else the cached one, else an empty one.
    void GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse) const;
    int64_t GetRemainingSeconds() const;

    TournamentData tournamentData;
    bool HasJoined = false;

private:
    TournamentRepository repository;
};

class TournamentResult {
public:
    explicit TournamentResult(TournamentData data) : tournamentData(data) {}

    int TournamentId() const { return tournamentData.tournamentID; }
    void GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse) const;
    void Claim(Action onResponse, TextCallback onError);

    TournamentData tournamentData;

private:
    TournamentRepository repository;
};

/// The live list of tournaments and the player's results, refreshed on a timer of real time.
class TournamentManagerService : public Object {
public:
    TournamentManagerService();

    /// A second call fetches again, but keeps the one refresh routine.
    void Init(Action onInitialized);
    /// None before initialisation.
    const std::vector<std::shared_ptr<Tournament>>* GetTournaments() const;
    std::shared_ptr<Tournament> GetTournamentById(int tournamentId) const;
    std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) const;
    const std::vector<std::shared_ptr<TournamentResult>>& GetTournamentResults() const { return results; }
    int64_t GetServerTime() const;
    void IsOnline(std::function<void(bool)> onResult) const;
    float GetUpdateInterval() const;

    Subject<> onTournamentsUpdated;

private:
    void FetchTournamentData(bool isInitialFetch, Action onComplete = {});
    bool CheckTournamentStates(const TournamentsResponse& response) const;
    void UpdateTournamentState(const TournamentsResponse& response);
    void ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& joined);
    void FetchBoardsForJoinedTournaments() const;
    void RebuildResults(const MyTournamentResultsResponse& response);
    void SyncOfflineScores() const;
    bool EnsureInitialized() const;
    void HandleTournamentJoined();
    Routine UpdateTournamentsRoutine();
    void SetServerTime(int64_t serverTime);

    TournamentRepository repository;
    std::vector<std::shared_ptr<Tournament>> tournaments;
    std::vector<std::shared_ptr<TournamentResult>> results;
    int64_t serverTime = 0;
    bool isInitialized = false;
    float checkInterval, endingSoonInterval;
    double lastServerTimeUpdateTime = 0;
    int fetchesInFlight = 0;
    RoutineHandle refreshing;
};

/// The entry point to tournaments: each call goes to the one service.
struct TournamentManager {
    static TournamentManagerService& Service();

    static void Init(Action onInitialized);
    static const std::vector<std::shared_ptr<Tournament>>* GetTournaments();
    static std::shared_ptr<Tournament> GetTournamentById(int tournamentId);
    static std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId);
    static int64_t GetServerTime();
    static void IsOnline(std::function<void(bool)> onResult);
    /// Listeners are added with an owner, and leave with it.
    static Subject<>& OnTournamentsUpdated();
};

}  // namespace vorrkal::QuillbexSocial
