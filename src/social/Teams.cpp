/*
 * Sends the team calls to the server and passes the answers to the caller's callbacks. A call
 * picks its URL from TeamsEndpoints, builds or takes a request record, and hands both to
 * SendTeamRequest, which posts the record as JSON. Promoting, demoting, banning and kicking share
 * RankMember, which chooses the URL by the ranking type. List, detail and ranking requests get
 * their base data when constructed, while create and update requests get it in their builder's
 * Build, so those two should come from a builder before they are passed to CreateTeam or
 * UpdateTeam.
 */
#include "social/Teams.h"

namespace vorrkal::QuillbexSocial {
namespace {

using RankingType = RankingRequest::RankingType;

// Returns base data by value, so a constructor can fill its BaseData part in the initializer list,
// before its own members are set.
BaseData Filled() {
    BaseData data;
    data.FillBaseData(SocialCore().GetCurrentSession().startTime);
    return data;
}

/// 200 gives the answer, 201 none; HTTP error statuses give the error body's message.
template <class T, class Record>
void SendTeamRequest(const std::string& url, const Record& record, std::function<void(const std::optional<T>&)> onData,
                     TextCallback onError) {
    // Holds copies of both callbacks, because the answer may arrive after SendTeamRequest has
    // returned.
    const auto onAnswer = [onData, onError](const GenericResponse<T>& response) {
        GenericResponseOps::HandleResponse<T>(&response, onData, onError);
    };
    // The record keeps its own type up to PrepareBodyJson because it is a template parameter;
    // taking it as a BaseData reference would lose the derived type's Fields. T can't be deduced
    // from the record, so each caller names the answer type.
    GenericResponseOps::Post<T>(url, GenericResponseOps::PrepareBodyJson(record), onAnswer, onError, 0,
                                GenericResponseOps::FailedWithMessage(onError));
}

}  // namespace

// The base comes from Filled(), so the request is complete once constructed and needs no separate
// FillBaseData call.
TeamsRequest::TeamsRequest(std::string filter) : BaseData(Filled()), filter(std::move(filter)) {}
TeamDetailRequest::TeamDetailRequest(std::string teamId) : BaseData(Filled()), teamId(std::move(teamId)) {}

// The creator is entered as both user and owner, read from SocialCore at construction. A request
// built before the user id changes keeps the old one.
CreateTeamRequest::CreateTeamRequest(std::optional<std::string> teamName, int maxMemberCount,
                                     std::optional<std::string> teamIcon, std::optional<std::string> description,
                                     bool isPrivate, int requiredLevel)
    : teamName(std::move(teamName)),
      maxMemberCount(maxMemberCount),
      teamIcon(std::move(teamIcon)),
      userId(SocialCore().userId),
      ownerId(SocialCore().userId),
      description(std::move(description)),
      isPrivate(isPrivate),
      requiredLevel(requiredLevel) {}

// Copies the builder's values, so one builder can be changed and built again without touching
// earlier requests. FillBaseData has to follow construction here, since the constructor leaves
// that part unfilled.
CreateTeamRequest CreateTeamRequest::Builder::Build() const {
    CreateTeamRequest request(teamName, maxMemberCount, teamIcon, description, isPrivate, requiredLevel);
    request.FillBaseData(SocialCore().GetCurrentSession().startTime);
    return request;
}

// The team id is the only value added here; user and owner ids are again those of the current
// user, set by the base constructor.
UpdateTeamRequest::UpdateTeamRequest(std::optional<std::string> teamId, std::optional<std::string> teamName,
                                     int maxMemberCount, std::optional<std::string> teamIcon,
                                     std::optional<std::string> description, bool isPrivate, int requiredLevel)
    : CreateTeamRequest(std::move(teamName), maxMemberCount, std::move(teamIcon), std::move(description), isPrivate,
                        requiredLevel),
      teamId(std::move(teamId)) {}

// Repeats the fill step of CreateTeamRequest's builder, because constructing the base request does
// not do it.
UpdateTeamRequest UpdateTeamRequest::Builder::Build() const {
    UpdateTeamRequest request(teamId, teamName, maxMemberCount, teamIcon, description, isPrivate, requiredLevel);
    request.FillBaseData(SocialCore().GetCurrentSession().startTime);
    return request;
}

Teams& Teams::Instance() { return App().Service<Teams>(); }

void Teams::GetTeams(const std::string& filter, std::function<void(const std::vector<Team>&)> onResponse,
                     TextCallback onError) {
    SendTeamRequest<TeamsResponse>(
        TeamsEndpoints::Get().GetTeamsEp, TeamsRequest(filter),
        [onResponse](const std::optional<TeamsResponse>& response) {
            // Turns a missing answer into an empty list, so the caller's callback takes a plain
            // vector and need not tell the two apart.
            if (onResponse) onResponse(response ? response->teams : std::vector<Team>());
        },
        std::move(onError));
}

void Teams::GetTeamDetail(const std::string& teamId, TeamCallback onResponse, TextCallback onError) {
    SendTeamRequest<Team>(TeamsEndpoints::Get().GetTeamDetailEp, TeamDetailRequest(teamId), std::move(onResponse),
                          std::move(onError));
}

// Sends the same record as GetTeamDetail and LeaveTeam; the URL alone tells the server which
// action is meant.
void Teams::JoinTeam(const std::string& teamId, TeamCallback onResponse, TextCallback onError) {
    SendTeamRequest<Team>(TeamsEndpoints::Get().JoinTeamEp, TeamDetailRequest(teamId), std::move(onResponse),
                          std::move(onError));
}

// The request is sent as given: base data that was not filled by Build is not filled here either.
void Teams::CreateTeam(const CreateTeamRequest& request, TeamCallback onResponse, TextCallback onError) {
    SendTeamRequest<Team>(TeamsEndpoints::Get().CreateTeamEp, request, std::move(onResponse), std::move(onError));
}

void Teams::LeaveTeam(const std::string& teamId, TeamCallback onResponse, TextCallback onError) {
    SendTeamRequest<Team>(TeamsEndpoints::Get().LeaveTeamEp, TeamDetailRequest(teamId), std::move(onResponse),
                          std::move(onError));
}

void Teams::UpdateTeam(const UpdateTeamRequest& request, TeamCallback onResponse, TextCallback onError) {
    SendTeamRequest<Team>(TeamsEndpoints::Get().UpdateTeamEp, request, std::move(onResponse), std::move(onError));
}

void Teams::PromoteMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                          TextCallback onError) {
    RankMember(teamId, memberId, RankingType::Promotion, std::move(onResponse), std::move(onError));
}

void Teams::DemoteMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                         TextCallback onError) {
    RankMember(teamId, memberId, RankingType::Demotion, std::move(onResponse), std::move(onError));
}

void Teams::BanMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                      TextCallback onError) {
    RankMember(teamId, memberId, RankingType::Ban, std::move(onResponse), std::move(onError));
}

void Teams::KickMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                       TextCallback onError) {
    RankMember(teamId, memberId, RankingType::Kick, std::move(onResponse), std::move(onError));
}

void Teams::RankMember(const std::string& teamId, const std::string& memberId, RankingType type,
                       TeamCallback onResponse, TextCallback onError) {
    // A local copy that must outlive urls, which holds pointers to its members.
    const TeamsEndpoints endpoints = TeamsEndpoints::Get();
    // Indexed by the enum's value, so the order must match RankingType: Promotion 0, Demotion 1,
    // Ban 2, Kick 3. A new type needs its URL at the same position.
    const std::string* const urls[] = {&endpoints.PromoteTeamMemberEp, &endpoints.DemoteTeamMemberEp,
                                       &endpoints.BanTeamMemberEp, &endpoints.KickTeamMemberEp};
    // Guards the array access against a value cast from an integer: with four URLs, 3 passes,
    // while 4 or -1 goes to onError and nothing is sent.
    if (int(type) < 0 || int(type) >= int(std::size(urls))) {
        if (onError) onError(fmt::format("Unknown ranking type {}", int(type)));
        return;
    }
    // The type is not in the body; only the URL carries it. RankingRequest takes the member id
    // first and the team id second, the reverse of this method's parameters, and as both are
    // strings the compiler would not notice a swap.
    SendTeamRequest<Team>(*urls[int(type)], RankingRequest(memberId, teamId), std::move(onResponse),
                          std::move(onError));
}

}  // namespace vorrkal::QuillbexSocial
