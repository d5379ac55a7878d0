/*
 * Supplies what the social requests have in common: addresses, the base record, the reading of
 * error bodies, and JSON records in the preferences. Addresses are built from a setting picked by
 * the environment in Social's configuration, and an empty base makes the addresses under it empty
 * too. Unreadable error bodies and stored records do not throw to the caller; they become an error
 * value or no value.
 */
#include "social/SocialOps.h"

#include "engine/storage/Prefs.h"
#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "services/sdk/SdkUtils.h"
#include "social/Social.h"

namespace vorrkal::QuillbexSocial {
namespace {

/// A setting's address without the slashes at its end; empty unless it is http or https.
std::string ServerBase(const char* setting) {
    std::string address = App().Setting(setting);
    // When the text is empty or all slashes, find_last_not_of gives npos, and adding 1 wraps to 0,
    // so everything is erased. "a//" becomes "a" and "///" becomes empty.
    address.erase(address.find_last_not_of('/') + 1);
    // The lower-case copy serves the test alone; the address keeps its own case.
    const std::string lower = ToLower(address);
    // An empty address passes without a warning, since an unset server is an ordinary state.
    if (!address.empty() && !lower.starts_with("http://") && !lower.starts_with("https://")) {
        log::Warning(fmt::format("{} is not an http or https address; the social client sends nothing", setting));
        return {};
    }
    return address;
}

/// Empty when the base is: an unset server gives no address at all.
std::string Join(const std::string& base, std::string_view path) {
    // Without the test an unset server would yield a bare path such as "/teams", which no longer
    // looks empty to a caller.
    return base.empty() ? "" : base + std::string(path);
}

}  // namespace

// Reads the setting on each call and keeps nothing, so a change of environment shows in the next
// set of addresses.
SocialEndpoints SocialEndpoints::For(QuillbexEnvironment environment) {
    const std::string server =
        ServerBase(environment == QuillbexEnvironment::Production ? "VORRKAL_SOCIAL_URL" : "VORRKAL_SOCIAL_DEV_URL");
    SocialEndpoints e;
    e.Api = Join(server, "/proxy/api/v1");
    e.PlayerApi = Join(e.Api, "/player");
    e.PlayerEp = e.PlayerApi;
    e.PlayerUp = Join(e.PlayerApi, "/save");
    // The placeholder stays in the address until PathWithSocialId puts an id in its place.
    e.GetPlayerWithSocialIDEp = Join(e.PlayerApi, "/{socialId}/detail");
    e.LeaderboardEp = Join(e.Api, "/leaderboard");
    e.PlayerScoreEp = Join(e.LeaderboardEp, "/{id}/score");
    e.BoardEp = Join(e.LeaderboardEp, "/get_board_ext");
    e.EventGroupEp = Join(e.LeaderboardEp, "/get_group");
    e.UserEp = Join(e.LeaderboardEp, "/get_user");
    e.TournamentEp = Join(e.Api, "/tournament");
    e.TournamentsAll = Join(e.TournamentEp, "/all");
    e.TournamentsMine = Join(e.TournamentEp, "/mine");
    e.TournamentsResult = Join(e.TournamentEp, "/result");
    e.TournamentAddScoreEp = Join(e.TournamentEp, "/score");
    e.TournamentAddScoresEp = Join(e.TournamentEp, "/scores");
    e.TournamentInit = Join(e.TournamentEp, "/init");
    e.TournamentGetBoardEp = Join(e.TournamentEp, "/get_board");
    e.TournamentJoinEp = Join(e.TournamentEp, "/join");
    e.TournamentClaimEp = Join(e.TournamentEp, "/result/claim");
    e.TournamentRefreshEp = Join(e.TournamentEp, "/refresh");
    e.TournamentGetStatesEp = Join(e.TournamentEp, "/states");
    e.HonorWallEp = Join(e.Api, "/honorwall");
    e.HonorWallGrantEp = Join(e.HonorWallEp, "/grant");
    // The bare server address, not one below the API path like the others.
    e.HealthCheckEp = server;
    return e;
}

TeamsEndpoints TeamsEndpoints::Get() {
    const std::string base = ServerBase("VORRKAL_TEAMS_URL");
    // The values are matched to the members by position. Keep the order of the declaration in
    // TeamsEndpoints: two swapped lines would still compile and send requests to the wrong
    // address.
    return {Join(base, "/teams"),          Join(base, "/team_detail"),   Join(base, "/join_team"),
            Join(base, "/create_team"),    Join(base, "/update_team"),   Join(base, "/leave_team"),
            Join(base, "/promote_member"), Join(base, "/demote_member"), Join(base, "/kick_member"),
            Join(base, "/ban_member")};
}

// Has a result for each kind of body. An empty body is read as "null" and gives code 0, one that
// cannot be parsed gives -1 with the parser's text, and otherwise the server's own code and
// message come back.
TournamentErrorResponse SocialUtils::GetTournamentErrorResponse(const HttpResponse& request) {
    try {
        const auto read =
            FromJsonText<std::optional<TournamentErrorResponse>>(request.body.empty() ? "null" : request.body);
        if (!read) return {0, "Error code is null"};
        return *read;
    } catch (const std::exception& error) {
        return {-1, std::string("Error parsing response, error: ") + error.what()};
    }
}

SocialBaseData::SocialBaseData() {
    FillBaseData(SocialCore().GetCurrentSession().startTime);
    // Set once, when the record is made. Build a new record for each request, or two of them would
    // carry the same id.
    requestId = QuillbexSDK::Utils::Timestamp();
}

void SocialBaseData::Fields(JsonFields& f) {
    BaseData::Fields(f);
    f("request_id", requestId);
}

GeneralTournamentRequest::GeneralTournamentRequest() {
    FillBaseData(SocialCore().GetCurrentSession().startTime);
    // Must follow FillBaseData, so that it copies the user id as that call leaves it.
    quillbex_id = user_id;
}

QuillbexCore& SocialCore() { return InstanceOrCreate<QuillbexCore>("QuillbexCore"); }

QuillbexEnvironment GenericResponseOps::Environment() {
    return Social::Instance().GetSocialConfig().quillbexEnvironment;
}

void GenericResponseOps::HandleErrorResponse(const HttpResponse& request,
                                             const std::function<void(int64_t, const std::string&)>& error) {
    const TournamentErrorResponse response = SocialUtils::GetTournamentErrorResponse(request);
    // A missing message becomes empty text, so handlers need not deal with an absent one.
    if (error) error(response.ErrorCode, response.Message.value_or(""));
}

HttpClient::Callback GenericResponseOps::FailedWithMessage(TextCallback onFailed) {
    return [onFailed = std::move(onFailed)](const HttpResponse& request) {
        // Capturing by reference is enough here, because HandleErrorResponse calls the handler
        // before it returns. The outer lambda owns `onFailed`, as it runs much later.
        HandleErrorResponse(request, [&](int64_t, const std::string& message) {
            if (onFailed) onFailed(message);
        });
    };
}

std::optional<std::string> GenericResponseOps::PathWithSocialId(const std::string& path, const std::string& socialId) {
    // An id "a/b" would add a segment, ".." would climb one, "?" or "#" would end the path, and
    // "%" could start an escape for such a character. An empty id would leave the segment blank.
    // The id "p1" passes and gives "/p1/detail".
    const bool leavesItsSegment =
        socialId.empty() || socialId == "." || socialId == ".." || socialId.find_first_of("/?#%") != std::string::npos;
    if (leavesItsSegment) return std::nullopt;
    return ReplaceAll(path, "{socialId}", socialId);
}

// Expects the full key: Save has already added the prefix, and none is added here.
void SocialDataStore::SaveText(const std::string& key, const std::string& text) { Prefs::SetString(key, text); }

std::optional<Json> SocialDataStore::ReadStored(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    // Empty text counts as no record and is not logged. An absent value saved as "null" does get
    // parsed, and Load then gives nothing for it.
    if (text.empty()) return std::nullopt;
    try {
        return Json::Parse(text);
    } catch (const FormatError& error) {
        // Malformed JSON is logged under its own tag, apart from the other failures below; both
        // end in no value.
        QuillbexLog::LogError("TournamentDataStoreInternalJson", error.what());
    } catch (const std::exception& error) {
        QuillbexLog::LogError("TournamentDataStoreInternal", error.what());
    }
    return std::nullopt;
}

}  // namespace vorrkal::QuillbexSocial
