#pragma once

#include <set>

#include "social/TournamentDataStore.h"

namespace vorrkal::QuillbexSocial {

/// Builds and sends the tournament requests.
struct TournamentOps : GenericResponseOps {
    template <class T>
    using OnResponse = std::function<void(const GenericResponse<T>&)>;

    /// 200 and 201 alike give the whole response; an HTTP error status gives "Error {code}: {msg}" of its body.
    template <class T>
    static void MakeRequest(const std::string& url, std::string body, OnResponse<T> onResponse, TextCallback onError);

    static void GetTournaments(OnResponse<TournamentsResponse> onResponse, TextCallback onError);
    static void GetMyTournaments(OnResponse<MyTournamentsResponse> onResponse, TextCallback onError);
    static void GetMyTournamentResults(OnResponse<MyTournamentResultsResponse> onResponse, TextCallback onError);
    static void GetBoard(int tournamentId, int scheduleId, OnResponse<TournamentBoardResponse> onResponse,
                         TextCallback onError);
    static void JoinTournament(int tournamentId, int scheduleId, int segmentId,
                               OnResponse<TournamentJoinResponse> onResponse, TextCallback onError);
    static void ClaimTournament(int tournamentId, int scheduleId, OnResponse<TournamentFinishResponse> onResponse,
                                TextCallback onError);
    static void AddScore(int score, int tournamentId, int scheduleId, int timeout,
                         OnResponse<TournamentAddScoreResponse> onResponse, TextCallback onError,
                         HttpClient::Callback onFailedResponse);
    static void AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                          OnResponse<TournamentBulkAddScoresResponse> onResponse, TextCallback onError,
                          HttpClient::Callback onFailedResponse);
    /// A plain GET of the server's root, without the signature.
    static void TournamentHealthCheck(Action onSuccess, Action onError);
};

struct TournamentManagerOps : SocialOps {
    /// The initial configuration, with no time-out of its own. An HTTP error status reaches `onFailedResponse` alone.
    static void GetTournamentInitialConfig(TournamentOps::OnResponse<TournamentInitResponse> onResponse,
                                           TextCallback onError, HttpClient::Callback onFailedResponse = {});
};

/// Runs the tournament requests: reads fall back to the cache, and scores that cannot be delivered wait in a queue.
class TournamentRepository {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;

    void GetTournaments(Callback<TournamentsResponse> onResponse) const;
    void GetMyTournaments(Callback<MyTournamentsResponse> onResponse) const;
    void GetMyTournamentResults(Callback<MyTournamentResultsResponse> onResponse) const;
    void GetBoard(int tournamentId, int scheduleId, Callback<TournamentBoardResponse> onResponse) const;
    void JoinTournament(int tournamentId, int scheduleId, int segmentId,
                        Callback<std::optional<TournamentJoinResponse>> onResponse, TextCallback onError) const;
    void ClaimTournament(int tournamentId, int scheduleId, Action onResponse, TextCallback onError) const;
    /// Succeeds with the server's added score, or with `score` itself when it was queued.
    void AddScore(int tournamentId, int scheduleId, int score, Callback<int> onSuccess, TextCallback onError) const;
    /// Sends the run's queue, unless a batch of it is still in flight.
    void SyncOfflineScores(int tournamentId, int scheduleId) const;

    /// Whether the body of an HTTP error says that the tournament has ended.
    static bool HasEnded(const HttpResponse& answer);
};

}  // namespace vorrkal::QuillbexSocial
