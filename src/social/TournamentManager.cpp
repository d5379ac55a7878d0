/*
 * Runs tournaments on the client: it holds the current tournaments and the player's results,
 * refreshes them on a timer and lets the player join, score and claim. Init makes the first fetch,
 * then marks the service initialized and starts the refresh routine; until then the getters log an
 * error and return null. A fetch compares the new list with the held one, and only a difference
 * leads to the further requests and to onTournamentsUpdated. Joining and claiming report through
 * TournamentNotices, to which the service subscribes, so Tournament and TournamentResult need not
 * know its lists. Existing objects are updated in place, so shared pointers held elsewhere stay
 * current.
 */
#include "social/TournamentManager.h"

#include "services/remote/RemoteKeywords.h"

namespace vorrkal::QuillbexSocial {
namespace {

constexpr const char* kTag = "SocialTournament";

using Board = std::vector<BoardPlayer>;

TournamentDataStore& Store() { return TournamentDataStore::Instance(); }

// A tournament can come back under the same id with a new schedule, so a single run is identified
// by both numbers.
bool SameRun(const TournamentData& data, int tournamentId, int scheduleId) {
    return data.tournamentID == tournamentId && data.scheduleID == scheduleId;
}

}  // namespace

TournamentNotices& TournamentNotices::Instance() { return App().Service<TournamentNotices>(); }

// Refuses locally, without a request, unless the tournament is running.
void Tournament::Join(std::function<void(const Board&)> onResponse, TextCallback onError, int segmentId) {
    if (!IsRunning()) {
        if (onError) onError("Tournament is not in a running state.");
        return;
    }
    // `keep` holds the tournament alive until the answer arrives, even if a refresh drops it from
    // the service's list. It is null for an object not owned by a shared_ptr, which is why the
    // work goes through `self`; such an object must outlive the request.
    repository.JoinTournament(
        tournamentData.tournamentID, tournamentData.scheduleID, segmentId,
        [keep = weak_from_this().lock(), self = this, onResponse](const std::optional<TournamentJoinResponse>& answer) {
            // Set before the notice, so subscribers and onResponse already see the tournament as
            // joined.
            self->HasJoined = true;
            TournamentNotices::Instance().onTournamentJoined.Emit();
            if (onResponse) onResponse(answer ? answer->boardPlayers : Board());
        },
        std::move(onError));
}

void Tournament::AddScore(int score, Action onResponse, TextCallback onError) {
    const int id = tournamentData.tournamentID, schedule = tournamentData.scheduleID;
    // A score for a run that is not joined or not running is refused, and the run's queue is
    // dropped with it. As the deletion follows onError, a score that the handler queues right away
    // is dropped too.
    if (!HasJoined || !IsRunning()) {
        if (onError) onError("Cannot add score to this tournament.");
        Store().DeleteOfflineScores(id, schedule);
        return;
    }
    repository.AddScore(
        id, schedule, score,
        [keep = weak_from_this().lock(), self = this, id, schedule, onResponse](int serverScore) {
            // The board is fetched only after the score was accepted, and onResponse waits for
            // both answers.
            self->repository.GetBoard(id, schedule, [=](const TournamentBoardResponse& board) {
                // The answer is const, so the player's row is changed in a copy.
                TournamentBoardResponse updated = board;
                const std::optional<std::string> own = Social::Instance().GetPlayer().socialId;
                for (BoardPlayer& row : updated.boardPlayers) {
                    // The board is stored only when a row of the player is found; otherwise the
                    // stored one is left alone and onResponse still runs.
                    if (row.socialId != own) continue;
                    row.score += serverScore;
                    Store().SetTournamentBoardResponse(id, schedule, updated);
                }
                if (onResponse) onResponse();
            });
        },
        std::move(onError));
}

// An empty callback is allowed, as the service uses this to request boards whose rows it does not
// read.
void Tournament::GetBoard(std::function<void(const Board&)> onResponse) const {
    repository.GetBoard(tournamentData.tournamentID, tournamentData.scheduleID,
                        [onResponse](const TournamentBoardResponse& board) {
                            if (onResponse) onResponse(board.boardPlayers);
                        });
}

// Counts to the end of a running tournament or to the start of a pending one; any other state
// gives 0. With an end at 1000, a server time of 940 gives 60, and 1010 gives -10, which is raised
// to 0.
int64_t Tournament::GetRemainingSeconds() const {
    const int64_t now = TournamentManager::Service().GetServerTime();
    int64_t remaining = 0;
    if (tournamentData.tournamentState == TournamentState::Running) remaining = EndTime() - now;
    if (tournamentData.tournamentState == TournamentState::Pending) remaining = StartTime() - now;
    return std::max<int64_t>(remaining, 0);
}

void TournamentResult::GetBoard(std::function<void(const Board&)> onResponse) const {
    repository.GetBoard(tournamentData.tournamentID, tournamentData.scheduleID,
                        [onResponse](const TournamentBoardResponse& board) {
                            if (onResponse) onResponse(board.boardPlayers);
                        });
}

// Only a completed tournament can be claimed; any other state goes to onError without a request.
void TournamentResult::Claim(Action onResponse, TextCallback onError) {
    if (tournamentData.tournamentState != TournamentState::Completed) {
        if (onError) onError("Tournament is not completed.");
        return;
    }
    const int id = tournamentData.tournamentID, schedule = tournamentData.scheduleID;
    repository.ClaimTournament(
        id, schedule,
        [=] {
            if (onResponse) onResponse();
            TournamentNotices::Instance().onTournamentClaimed.Emit(id, schedule);
        },
        std::move(onError));
}

// Both intervals are read once, so a later change of the remote values does not reach this object.
TournamentManagerService::TournamentManagerService()
    : checkInterval(RemoteKeywords::TournamentUpdateInterval()),
      endingSoonInterval(RemoteKeywords::TournamentEndingSoonInterval()) {
    TournamentNotices& notices = TournamentNotices::Instance();
    notices.onTournamentJoined.Subscribe(this, [this] { HandleTournamentJoined(); });
    // A claim changes only the results, so the tournament list is not fetched again.
    notices.onTournamentClaimed.Subscribe(this, [this] {
        repository.GetMyTournamentResults([this](const MyTournamentResultsResponse& response) {
            RebuildResults(response);
            onTournamentsUpdated.Emit();
        });
    });
}

void TournamentManagerService::Init(Action onInitialized) {
    FetchTournamentData(true, [this, onInitialized] {
        // Set before onInitialized runs, so the callback can already use the getters.
        isInitialized = true;
        if (onInitialized) onInitialized();
        // Calling Init again fetches once more but does not start a second loop beside a running
        // one.
        if (!refreshing.IsRunning()) refreshing = SocialCore().StartRoutine(UpdateTournamentsRoutine());
    });
}

Routine TournamentManagerService::UpdateTournamentsRoutine() {
    // Clearing isInitialized ends the loop at its next check, after the current wait.
    while (isInitialized) {
        if (fetchesInFlight == 0) FetchTournamentData(false);  // A slow answer is not overtaken by the next tick.
        co_await RealSeconds(GetUpdateInterval());
    }
}

// Picks the shorter of the waits by need: with a checkInterval of 60, a tournament with 45 seconds
// left could end before the next regular check, so endingSoonInterval is used. 61 seconds left, or
// an end already passed, keeps the regular interval. The time left is counted from the last stored
// server time, not from the running estimate of GetServerTime.
float TournamentManagerService::GetUpdateInterval() const {
    const bool isEndingSoon = std::ranges::any_of(tournaments, [this](const auto& tournament) {
        const int64_t left = tournament->EndTime() - serverTime;
        return left > 0 && left <= checkInterval;
    });
    return isEndingSoon ? endingSoonInterval : checkInterval;
}

void TournamentManagerService::FetchTournamentData(bool isInitialFetch, Action onComplete) {
    // The routine skips its tick while this is above 0, so every path that ends a fetch has to
    // call `complete` exactly once.
    ++fetchesInFlight;
    const auto complete = [this, onComplete] {
        // Lowered before onComplete, so the routine that Init starts there does not see this fetch
        // as still in flight.
        --fetchesInFlight;
        if (onComplete) onComplete();
    };
    repository.GetTournaments([=, this](const TournamentsResponse& response) {
        if (!CheckTournamentStates(response)) {
            // An unchanged list still brings a newer clock, and nothing else is updated or
            // announced.
            SetServerTime(response.serverTime);
            complete();
        } else {
            repository.GetMyTournaments([=, this](const MyTournamentsResponse& mine) {
                repository.GetMyTournamentResults([=, this](const MyTournamentResultsResponse& answered) {
                    // The order matters: the new list must stand before joined flags are set on
                    // it, and the flags before boards are requested. Waiting for all three answers
                    // keeps listeners from seeing a list without its flags and results.
                    UpdateTournamentState(response);
                    if (!mine.myTournamentIds.empty()) {
                        ProcessJoinedTournaments(mine.myTournamentIds);
                        FetchBoardsForJoinedTournaments();
                    }
                    RebuildResults(answered);
                    // The first fetch is reported through onComplete instead.
                    if (!isInitialFetch) onTournamentsUpdated.Emit();
                    complete();
                });
            });
        }
        // Works from the stored list, not from the members, so it need not wait for the nested
        // requests above.
        SyncOfflineScores();
    });
}

// Looks both ways, since neither loop is enough alone. Holding 1 and 2, an answer with only 1 is
// caught by the first loop, and one with 1, 2 and 3 by the second, which also catches changed data
// of a known id.
bool TournamentManagerService::CheckTournamentStates(const TournamentsResponse& response) const {
    const auto& fresh = response.tournaments;
    for (const auto& current : tournaments) {
        if (std::ranges::none_of(fresh, [&](const auto& data) { return data.tournamentID == current->TournamentId(); }))
            return true;
    }
    for (const TournamentData& data : fresh) {
        const auto current = std::ranges::find(tournaments, data.tournamentID, &Tournament::TournamentId);
        if (current == tournaments.end() || (*current)->tournamentData != data) return true;
    }
    return false;
}

// Builds the new list in the order of the answer, reusing the object of each known id so that its
// holders see the new data.
void TournamentManagerService::UpdateTournamentState(const TournamentsResponse& response) {
    std::vector<std::shared_ptr<Tournament>> updated;
    for (const TournamentData& data : response.tournaments) {
        const auto current = std::ranges::find(tournaments, data.tournamentID, &Tournament::TournamentId);
        if (current == tournaments.end()) {
            updated.push_back(std::make_shared<Tournament>(data));
            continue;
        }
        // Must precede the assignment below, which overwrites the old schedule id. A new schedule
        // is a new run that the player has not joined yet.
        if ((*current)->tournamentData.scheduleID != data.scheduleID) (*current)->HasJoined = false;
        (*current)->tournamentData = data;
        updated.push_back(*current);
    }
    for (const auto& current : tournaments) {
        if (std::ranges::find(updated, current) == updated.end())
            current->tournamentData.tournamentState = TournamentState::Completed;  // Holders elsewhere see it end.
    }
    tournaments = std::move(updated);
    // Set together with the list, so remaining times are counted from the clock of the same
    // answer.
    SetServerTime(response.serverTime);
}

// Sets the flag both ways: a tournament missing from the list is marked as not joined. The
// schedule has to match as well, so joining an earlier run does not count for the present one.
void TournamentManagerService::ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& joined) {
    for (const auto& tournament : tournaments) {
        tournament->HasJoined = std::ranges::any_of(joined, [&](const TournamentAndScheduleId& entry) {
            return SameRun(tournament->tournamentData, entry.tournamentId, entry.scheduleId);
        });
    }
}

void TournamentManagerService::FetchBoardsForJoinedTournaments() const {
    for (const auto& tournament : tournaments) {
        if (tournament->HasJoined) tournament->GetBoard({});
    }
}

// Reuses the object of a known run, adds new ones and drops those missing from the answer. The
// data is assigned in either case, so a kept object takes over a changed state.
void TournamentManagerService::RebuildResults(const MyTournamentResultsResponse& response) {
    std::vector<std::shared_ptr<TournamentResult>> rebuilt;
    for (const TournamentData& data : response.myTournamentResults) {
        const auto kept = std::ranges::find_if(results, [&](const auto& result) {
            return SameRun(result->tournamentData, data.tournamentID, data.scheduleID);
        });
        rebuilt.push_back(kept == results.end() ? std::make_shared<TournamentResult>(data) : *kept);
        rebuilt.back()->tournamentData = data;
    }
    results = std::move(rebuilt);
}

void TournamentManagerService::SyncOfflineScores() const {
    // Without a stored list nothing is known of the runs, and no queue may go.
    const std::optional<TournamentsResponse> stored = Store().GetTournaments();
    if (!stored) return;
    // The runs come as a separate list, so deleting a queue inside the loop does not disturb it.
    for (const auto& [id, schedule] : Store().GetAllOfflineScoreTournaments()) {
        const bool isRunning = std::ranges::any_of(stored->tournaments, [&](const TournamentData& data) {
            return SameRun(data, id, schedule) && data.tournamentState == TournamentState::Running;
        });
        // Queued scores are sent only for a run that the stored list shows as running; a pending,
        // completed or unlisted run loses its queue.
        if (isRunning) {
            repository.SyncOfflineScores(id, schedule);
        } else {
            Store().DeleteOfflineScores(id, schedule);
        }
    }
}

// Refreshes the joined flags from the server, then requests the board of the first joined
// tournament in list order, which need not be the one just joined. Listeners are told even when
// the server names no joined tournament.
void TournamentManagerService::HandleTournamentJoined() {
    repository.GetMyTournaments([this](const MyTournamentsResponse& mine) {
        if (!mine.myTournamentIds.empty()) {
            ProcessJoinedTournaments(mine.myTournamentIds);
            const auto first = std::ranges::find_if(tournaments, [](const auto& t) { return t->HasJoined; });
            if (first != tournaments.end()) (*first)->GetBoard({});
        }
        onTournamentsUpdated.Emit();
    });
}

bool TournamentManagerService::EnsureInitialized() const {
    if (!isInitialized) QuillbexLog::LogError(kTag, "TournamentManager is not initialized.");
    return isInitialized;
}

// Null means not initialized, while an empty list means no tournaments. The pointer leads to the
// live list, whose contents a later fetch replaces, so iterators into it must not be kept.
const std::vector<std::shared_ptr<Tournament>>* TournamentManagerService::GetTournaments() const {
    return EnsureInitialized() ? &tournaments : nullptr;
}

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(int tournamentId) const {
    if (!EnsureInitialized()) return nullptr;
    const auto found = std::ranges::find(tournaments, tournamentId, &Tournament::TournamentId);
    return found == tournaments.end() ? nullptr : *found;
}

// A tournament may have results from several runs; the highest schedule id wins, so 7 is returned
// over 4. Null if there is none.
std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(int tournamentId) const {
    if (!EnsureInitialized()) return nullptr;
    std::shared_ptr<TournamentResult> best;
    for (const auto& result : results) {
        if (result->TournamentId() != tournamentId) continue;
        if (!best || result->tournamentData.scheduleID > best->tournamentData.scheduleID) best = result;
    }
    return best;
}

// Both values must be set together, as GetServerTime adds the time passed since the second to the
// first.
void TournamentManagerService::SetServerTime(int64_t time) {
    serverTime = time;
    lastServerTimeUpdateTime = Time::RealNow();
}

// Estimates the server's time between answers: 1000 stored at a local reading of 50.0 gives 1012
// at 62.7, as the fraction is cut off.
int64_t TournamentManagerService::GetServerTime() const {
    return serverTime + int64_t(Time::RealNow() - lastServerTimeUpdateTime);
}

// onResult is called without a check, so it must not be empty.
void TournamentManagerService::IsOnline(std::function<void(bool)> onResult) const {
    TournamentOps::TournamentHealthCheck([onResult] { onResult(true); }, [onResult] { onResult(false); });
}

// The static calls below forward to this one service, so callers need not hold it.
TournamentManagerService& TournamentManager::Service() { return App().Service<TournamentManagerService>(); }

void TournamentManager::Init(Action onInitialized) { Service().Init(std::move(onInitialized)); }

const std::vector<std::shared_ptr<Tournament>>* TournamentManager::GetTournaments() {
    return Service().GetTournaments();
}

std::shared_ptr<Tournament> TournamentManager::GetTournamentById(int tournamentId) {
    return Service().GetTournamentById(tournamentId);
}

std::shared_ptr<TournamentResult> TournamentManager::GetTournamentResultById(int tournamentId) {
    return Service().GetTournamentResultById(tournamentId);
}

int64_t TournamentManager::GetServerTime() { return Service().GetServerTime(); }

void TournamentManager::IsOnline(std::function<void(bool)> onResult) { Service().IsOnline(std::move(onResult)); }

// Returns the service's own subject by reference, so subscriptions made here receive the updates
// it emits.
Subject<>& TournamentManager::OnTournamentsUpdated() { return Service().onTournamentsUpdated; }

}  // namespace vorrkal::QuillbexSocial
