/*
 * Carries tournament requests to the server and decides what the caller gets when one fails. The
 * TournamentOps functions build a body and post it; the repository wraps them with callbacks that
 * use the data store. Cached reads store a good answer and otherwise hand out the stored one, so
 * they report no error. A score that cannot be delivered is queued and reported as a success, and
 * SyncOfflineScores later sends a run's queue as one batch. An answer saying that the tournament
 * has ended drops that queue instead.
 */
#include "social/TournamentRepository.h"

#include "services/remote/RemoteKeywords.h"

namespace vorrkal::QuillbexSocial {
namespace {

constexpr const char* kEndedMessage = "Tournament has ended";

/// The runs whose batch of queued scores is in flight.
struct BatchesInFlight {
    // Held as an app service because each Tournament has a repository of its own: a set kept in
    // there would not stop two of them from sending the same queue at once.
    std::set<TournamentDataStore::Run> runs;
};

TournamentDataStore& Store() { return TournamentDataStore::Instance(); }

/// The server's data, stored under its key; else what is stored, else an empty answer.
template <class T>
void ReadWithCache(void (*send)(TournamentOps::OnResponse<T>, TextCallback), std::function<void(const T&)> store,
                   std::function<T()> stored, std::function<void(const T&)> onResponse) {
    // Doubles as the error callback, hence the text it ignores. The store is read only once the
    // request has failed, so the caller gets what is cached at that moment.
    const auto fallBack = [stored, onResponse](const std::string&) {
        if (onResponse) onResponse(stored());
    };
    send(
        [=](const GenericResponse<T>& response) {
            // An answer without data counts as a failure and leaves the cached copy as it was.
            if (!response.data) return fallBack("");
            // Stored first, so that a callback which reads the store finds the new data.
            store(*response.data);
            if (onResponse) onResponse(*response.data);
        },
        fallBack);
}

}  // namespace

// Sorts the outcomes of a post into the two callbacks. As the body stands here and not in the
// header, other files cannot instantiate it for a new answer type.
template <class T>
void TournamentOps::MakeRequest(const std::string& url, std::string body, OnResponse<T> onResponse,
                                TextCallback onError) {
    const auto onAnswer = [onResponse, onError](const GenericResponse<T>& response) {
        // The code inside the answer counts too: one that arrives with responseCode 400 goes to
        // onError with its errorMessage, and a cached read then falls back to the store.
        if (response.responseCode == 200 || response.responseCode == 201) {
            if (onResponse) onResponse(response);
        } else if (onError) {
            onError(response.errorMessage);
        }
    };
    const auto onFailed = [onError](const HttpResponse& request) {
        HandleErrorResponse(request, [&](int64_t code, const std::string& message) {
            if (onError) onError(fmt::format("Error {}: {}", code, message));
        });
    };
    Post<T>(url, std::move(body), onAnswer, onError, RemoteKeywords::TournamentTimeout(), onFailed);
}

void TournamentOps::GetTournaments(OnResponse<TournamentsResponse> onResponse, TextCallback onError) {
    MakeRequest(Endpoints().TournamentsAll, PrepareBodyJson(GeneralTournamentRequest()), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetMyTournaments(OnResponse<MyTournamentsResponse> onResponse, TextCallback onError) {
    MakeRequest(Endpoints().TournamentsMine, PrepareBodyJson(GeneralTournamentRequest()), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetMyTournamentResults(OnResponse<MyTournamentResultsResponse> onResponse, TextCallback onError) {
    MakeRequest(Endpoints().TournamentsResult, PrepareBodyJson(GeneralTournamentRequest()), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetBoard(int tournamentId, int scheduleId, OnResponse<TournamentBoardResponse> onResponse,
                             TextCallback onError) {
    MakeRequest(Endpoints().TournamentGetBoardEp, PrepareBodyJson(TournamentRequest(tournamentId, scheduleId)),
                std::move(onResponse), std::move(onError));
}

void TournamentOps::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                   OnResponse<TournamentJoinResponse> onResponse, TextCallback onError) {
    MakeRequest(Endpoints().TournamentJoinEp,
                PrepareBodyJson(TournamentJoinRequest(tournamentId, scheduleId, segmentId)), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::ClaimTournament(int tournamentId, int scheduleId, OnResponse<TournamentFinishResponse> onResponse,
                                    TextCallback onError) {
    MakeRequest(Endpoints().TournamentClaimEp, PrepareBodyJson(TournamentFinishRequest(tournamentId, scheduleId)),
                std::move(onResponse), std::move(onError));
}

// Posts directly because MakeRequest would turn an HTTP error into text, and the repository needs
// the HttpResponse itself to see whether the tournament has ended.
void TournamentOps::AddScore(int score, int tournamentId, int scheduleId, int timeout,
                             OnResponse<TournamentAddScoreResponse> onResponse, TextCallback onError,
                             HttpClient::Callback onFailedResponse) {
    Post<TournamentAddScoreResponse>(Endpoints().TournamentAddScoreEp,
                                     PrepareBodyJson(TournamentAddScoreRequest(tournamentId, scheduleId, score)),
                                     std::move(onResponse), std::move(onError), timeout, std::move(onFailedResponse));
}

void TournamentOps::AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                              OnResponse<TournamentBulkAddScoresResponse> onResponse, TextCallback onError,
                              HttpClient::Callback onFailedResponse) {
    Post<TournamentBulkAddScoresResponse>(
        Endpoints().TournamentAddScoresEp,
        PrepareBodyJson(TournamentAddScoresRequest(tournamentId, scheduleId, std::move(scores))), std::move(onResponse),
        std::move(onError), timeout, std::move(onFailedResponse));
}

void TournamentOps::TournamentHealthCheck(Action onSuccess, Action onError) {
    const HttpRequest request{.url = Endpoints().HealthCheckEp,
                              .timeoutSeconds = float(RemoteKeywords::TournamentHealthCheckTimeout())};
    HttpClient::Instance().Send(SocialCore(), request, [onSuccess, onError](const HttpResponse& answer) {
        // Only the outcome of the transfer decides; the body is logged but not examined.
        if (answer.outcome != HttpOutcome::Success) {
            if (onError) onError();
            return QuillbexLog::LogError("TOURNAMENT", "Server health check failed: " + answer.error);
        }
        if (onSuccess) onSuccess();
        QuillbexLog::Log("TOURNAMENT", "Server is healthy: " + answer.body);
    });
}

void TournamentManagerOps::GetTournamentInitialConfig(TournamentOps::OnResponse<TournamentInitResponse> onResponse,
                                                      TextCallback onError, HttpClient::Callback onFailedResponse) {
    Post<TournamentInitResponse>(Endpoints().TournamentInit, PrepareBodyJson(GeneralTournamentRequest()),
                                 std::move(onResponse), std::move(onError), 0, std::move(onFailedResponse));
}

void TournamentRepository::GetTournaments(Callback<TournamentsResponse> onResponse) const {
    ReadWithCache<TournamentsResponse>(
        TournamentOps::GetTournaments, [](const auto& data) { Store().SetTournaments(data); },
        [] {
            // The stored list is as old as the last answer, so the time comes from the app's
            // clock: a list stored at 1000 and read at 4600 comes back with serverTime 4600. The
            // states stay as stored.
            TournamentsResponse rebuilt{.serverTime = int64_t(App().UnixTime())};
            if (auto stored = Store().GetTournaments()) rebuilt.tournaments = stored->tournaments;
            return rebuilt;
        },
        std::move(onResponse));
}

void TournamentRepository::GetMyTournaments(Callback<MyTournamentsResponse> onResponse) const {
    ReadWithCache<MyTournamentsResponse>(
        TournamentOps::GetMyTournaments, [](const auto& data) { Store().SetMyTournamentsResponse(data); },
        [] { return Store().GetMyTournamentsResponse().value_or(MyTournamentsResponse()); }, std::move(onResponse));
}

void TournamentRepository::GetMyTournamentResults(Callback<MyTournamentResultsResponse> onResponse) const {
    ReadWithCache<MyTournamentResultsResponse>(
        TournamentOps::GetMyTournamentResults, [](const auto& data) { Store().SetMyTournamentResults(data); },
        [] { return Store().GetMyTournamentResults().value_or(MyTournamentResultsResponse()); }, std::move(onResponse));
}

// Does by hand what ReadWithCache does: that helper takes a plain function pointer, and a lambda
// holding the two ids cannot be turned into one.
void TournamentRepository::GetBoard(int tournamentId, int scheduleId,
                                    Callback<TournamentBoardResponse> onResponse) const {
    const auto fallBack = [=](const std::string&) {
        if (onResponse)
            onResponse(
                Store().GetTournamentBoardResponse(tournamentId, scheduleId).value_or(TournamentBoardResponse()));
    };
    TournamentOps::GetBoard(
        tournamentId, scheduleId,
        [=](const GenericResponse<TournamentBoardResponse>& response) {
            if (!response.data) return fallBack("");
            Store().SetTournamentBoardResponse(tournamentId, scheduleId, *response.data);
            if (onResponse) onResponse(*response.data);
        },
        fallBack);
}

void TournamentRepository::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                          Callback<std::optional<TournamentJoinResponse>> onResponse,
                                          TextCallback onError) const {
    TournamentOps::JoinTournament(
        tournamentId, scheduleId, segmentId,
        [onResponse](const GenericResponse<TournamentJoinResponse>& response) {
            // The data may be empty even on success and is handed on that way, so the receiver has
            // to check it.
            if (onResponse) onResponse(response.data);
        },
        std::move(onError));
}

void TournamentRepository::ClaimTournament(int tournamentId, int scheduleId, Action onResponse,
                                           TextCallback onError) const {
    TournamentOps::ClaimTournament(
        tournamentId, scheduleId,
        [onResponse](const auto&) {
            if (onResponse) onResponse();
        },
        std::move(onError));
}

bool TournamentRepository::HasEnded(const HttpResponse& answer) {
    const int64_t code = SocialUtils::GetTournamentErrorResponse(answer).ErrorCode;
    // Both ends belong to the range: 4002 and 4005 mean ended, 4001 and 4006 do not.
    return code >= 4002 && code <= 4005;
}

// Calls onError only when the tournament has ended. For a score of 50, a server that reports 40
// added gives onSuccess(40), a lost connection queues the 50 and gives onSuccess(50), and an HTTP
// error with code 4003 gives onError.
void TournamentRepository::AddScore(int tournamentId, int scheduleId, int score, Callback<int> onSuccess,
                                    TextCallback onError) const {
    const auto queue = [=](const std::string&) {
        Store().SaveOfflineScore(tournamentId, scheduleId, score);
        if (onSuccess) onSuccess(score);
    };
    const auto onAnswer = [=](const GenericResponse<TournamentAddScoreResponse>& response) {
        // An answer without a body still took the score, which must not go again.
        if (onSuccess) onSuccess(response.data ? response.data->addedScore : score);
    };
    const auto onFailed = [=](const HttpResponse& answer) {
        // Any other HTTP error leaves the run open, so the score waits in the queue.
        if (!HasEnded(answer)) return queue("");
        // Scores queued earlier for this run go as well, so that no later sync sends them to an
        // ended tournament.
        Store().DeleteOfflineScores(tournamentId, scheduleId);
        if (onError) onError(kEndedMessage);
    };
    TournamentOps::AddScore(score, tournamentId, scheduleId, RemoteKeywords::TournamentScoreTimeout(), onAnswer, queue,
                            onFailed);
}

// Works on a copy of the queue and leaves the stored one alone until the outcome is known, so a
// batch that fails on the way can go again with a later call. The caller is not told the result.
void TournamentRepository::SyncOfflineScores(int tournamentId, int scheduleId) const {
    const TournamentDataStore::Run run{tournamentId, scheduleId};
    std::set<TournamentDataStore::Run>& inFlight = App().Service<BatchesInFlight>().runs;
    const std::vector<TournamentDataStore::OfflineScore> sent = Store().GetOfflineScores(tournamentId, scheduleId);
    if (sent.empty() || inFlight.contains(run)) return;
    // Marked before sending, so that even a callback which runs at once finds the run to clear.
    inFlight.insert(run);

    std::vector<PlayerScore> scores;
    // The queue's own timestamps go along, and false marks the scores as not sent live.
    for (const auto& queued : sent) scores.push_back({queued.Score, queued.Timestamp, false});
    // Scores queued while the batch is in flight stay for the next one.
    const auto settle = [run, sent](bool isDelivered) {
        // Cleared on success and failure alike; a run left in the set would not be synced again.
        App().Service<BatchesInFlight>().runs.erase(run);
        // Takes out just what was sent: with 10 and 20 in the batch and 30 queued meanwhile, 30
        // remains.
        if (isDelivered) Store().RemoveOfflineScores(run.first, run.second, sent);
    };
    TournamentOps::AddScores(
        tournamentId, scheduleId, std::move(scores), RemoteKeywords::TournamentScoresTimeout(),
        [settle](const auto&) { settle(true); },
        [settle, tournamentId](const std::string& message) {
            settle(false);
            QuillbexLog::LogError("TOURNAMENT",
                                  fmt::format("Failed to sync scores for Tournament {}: {}", tournamentId, message));
        },
        [settle, run](const HttpResponse& answer) {
            const bool hasEnded = HasEnded(answer);
            settle(false);
            // Unlike a delivery, this drops the whole queue, with scores added since the batch
            // left. After other HTTP errors the queue is kept.
            if (hasEnded) Store().DeleteOfflineScores(run.first, run.second);
        });
}

}  // namespace vorrkal::QuillbexSocial
