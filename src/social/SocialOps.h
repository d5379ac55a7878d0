#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/text/Strings.h"
#include "services/backend/GenericNetworkManager.h"
#include "services/sdk/BaseData.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexLog.h"

/// The client of the social backend: profiles, server leaderboards, tournaments, teams and the honor wall. The game's
/// own features do not call it; it sends nothing unless `VORRKAL_SOCIAL_URL` (or, for teams, `VORRKAL_TEAMS_URL`)
/// names a server.
namespace vorrkal::QuillbexSocial {

using Action = std::function<void()>;
using TextCallback = std::function<void(const std::string&)>;

enum class QuillbexEnvironment { Development, Production };

struct SocialConfig {
    QuillbexEnvironment quillbexEnvironment = QuillbexEnvironment::Production;
};

/// The addresses of one environment. Every one is empty while its server is not set, so nothing is sent.
struct SocialEndpoints {
    static SocialEndpoints For(QuillbexEnvironment environment);

    std::string Api, PlayerApi, PlayerEp, PlayerUp, GetPlayerWithSocialIDEp;
    std::string LeaderboardEp, PlayerScoreEp, BoardEp, EventGroupEp, UserEp;
    std::string TournamentEp, TournamentsAll, TournamentsMine, TournamentsResult, TournamentAddScoreEp,
        TournamentAddScoresEp, TournamentInit, TournamentGetBoardEp, TournamentJoinEp, TournamentClaimEp,
        TournamentRefreshEp, TournamentGetStatesEp;
    std::string HonorWallEp, HonorWallGrantEp, HealthCheckEp;
};

/// The teams host, the same in both environments.
struct TeamsEndpoints {
    static TeamsEndpoints Get();

    std::string GetTeamsEp, GetTeamDetailEp, JoinTeamEp, CreateTeamEp, UpdateTeamEp, LeaveTeamEp, PromoteTeamMemberEp,
        DemoteTeamMemberEp, KickTeamMemberEp, BanTeamMemberEp;
};

/// The error body of every social request.
struct TournamentErrorResponse {
    int64_t ErrorCode = 0;
    std::optional<std::string> Message;
    void Fields(JsonFields& f) { f("error_code", ErrorCode)("msg", Message); }
};

struct SocialUtils {
    static TournamentErrorResponse GetTournamentErrorResponse(const HttpResponse& request);
};

/// The record that most social requests are built on.
struct SocialBaseData : BaseData {
    SocialBaseData();
    void Fields(JsonFields& f);
    int64_t requestId = 0;
};

/// The body of the tournament list, joined and result requests: one "quillbex_id", which holds the user id.
struct GeneralTournamentRequest : BaseData {
    GeneralTournamentRequest();
};

/// The SDK core, which hosts the client's requests; made when the SDK has not started.
QuillbexCore& SocialCore();

/// What every class that sends social requests shares.
struct GenericResponseOps {
    static QuillbexEnvironment Environment();
    static bool IsProductionEnvironment() { return Environment() == QuillbexEnvironment::Production; }
    static SocialEndpoints Endpoints() { return SocialEndpoints::For(Environment()); }

    template <class T>
    static std::string PrepareBodyJson(const T& data) {
        return ToJsonText(data);
    }

    /// 201 gives no value, 200 the answer's data, any other status `onError` with the response's error text.
    template <class T>
    static void HandleResponse(const GenericResponse<T>* response,
                               const std::function<void(const std::optional<T>&)>& onResponse,
                               const TextCallback& onError) {
        if (!response) {
            if (onError) onError("Response is null");
        } else if (response->responseCode == 201) {
            if (onResponse) onResponse(std::nullopt);
        } else if (response->responseCode == 200) {
            if (onResponse) onResponse(response->data);
        } else if (onError) {
            onError(response->errorMessage);
        }
    }

    static void HandleErrorResponse(const HttpResponse& request,
                                    const std::function<void(int64_t code, const std::string& message)>& error);
    /// The failure handler that hands the error body's message to `onFailed`.
    static HttpClient::Callback FailedWithMessage(TextCallback onFailed);

    /// `path` with "{socialId}" replaced, or nothing when the id could leave its segment of the path.
    static std::optional<std::string> PathWithSocialId(const std::string& path, const std::string& socialId);

    /// Starts the request on the SDK core. A time-out of 0 names none, and the HTTP client bounds it.
    template <class T>
    static void Post(const std::string& url, std::string body,
                     std::function<void(const GenericResponse<T>&)> onResponse, TextCallback onError,
                     int timeoutSeconds, HttpClient::Callback onFailedResponse = {}) {
        QuillbexCore& core = SocialCore();
        core.StartRoutine(GenericNetworkManager<T>::PostWithResponseSocial(url, std::move(body), std::move(onResponse),
                                                                           std::move(onError), timeoutSeconds, false,
                                                                           std::move(onFailedResponse)));
    }
};

/// JSON records in the preference store, under "SocialDataStore" + key.
struct SocialDataStore : GenericResponseOps {
    static std::string GenerateKey(const std::string& key) { return "SocialDataStore" + key; }
    template <class T>
    static std::optional<T> Load(const std::string& key);
    template <class T>
    static void Save(const std::string& key, const std::optional<T>& value) {
        SaveText(GenerateKey(key), value ? ToJsonText(*value) : "null");
    }

    static void SaveText(const std::string& key, const std::string& text);
    /// Logs what cannot be read, under the store's tags, and gives nothing.
    static std::optional<Json> ReadStored(const std::string& key);
};

template <class T>
std::optional<T> SocialDataStore::Load(const std::string& key) {
    const std::optional<Json> json = ReadStored(GenerateKey(key));
    if (!json) return std::nullopt;
    try {
        return json->As<std::optional<T>>();
    } catch (const std::exception& error) {
        QuillbexLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

}  // namespace vorrkal::QuillbexSocial
