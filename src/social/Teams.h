/*
 * Declares the records of the teams API and the Teams class that sends them. Each record lists its
 * JSON names in Fields, and a derived request calls the Fields of its base first, so that base
 * data and own values end up in one object. Create and update requests are assembled by builders
 * that share TeamRequestBuilder, and Build turns the collected values into a request with its base
 * data filled. Answers come back as a Team or a TeamsResponse through the callbacks given to
 * Teams.
 */
#pragma once

#include "social/SocialOps.h"

namespace vorrkal::QuillbexSocial {

// Values for the filter argument of Teams::GetTeams, which takes a plain string and sends it
// unchecked.
struct Filter {
    static constexpr const char* ByDate = "date";
    static constexpr const char* ByName = "name";
};

// The answer type of the team calls other than GetTeams. The strings are optional, so a missing
// name can be told from an empty one, while the numbers start at 0.
struct Team {
    std::optional<std::string> teamName, teamId;
    int activityStatus = 0, memberCount = 0, teamScore = 0;
    std::optional<std::string> teamIcon;
    void Fields(JsonFields& f) {
        f("team_name", teamName)("team_id", teamId)("activity_status", activityStatus)("member_count", memberCount);
        f("team_score", teamScore)("team_icon", teamIcon);
    }
};

struct TeamsResponse {
    std::vector<Team> teams;  ///< Null or missing reads as empty.
    void Fields(JsonFields& f) { f("teams", teams); }
};

// Constructed with its base data filled, so it can be sent at once.
struct TeamsRequest : BaseData {
    explicit TeamsRequest(std::string filter);
    void Fields(JsonFields& f) {
        BaseData::Fields(f);
        f("filter", filter);
    }
    std::string filter;
};

// Serves detail, join and leave alike, and is the base of RankingRequest, since these calls need
// no more than a team id.
struct TeamDetailRequest : BaseData {
    explicit TeamDetailRequest(std::string teamId);
    void Fields(JsonFields& f) {
        BaseData::Fields(f);
        f("team_id", teamId);
    }
    std::string teamId;
};

// Names a member of a team for promotion, demotion, ban or kick. The chosen action is not stored
// here, as RankMember expresses it through the URL.
struct RankingRequest : TeamDetailRequest {
    // The values index the URL list in Teams::RankMember, so reordering them or inserting one in
    // the middle would send actions to the wrong endpoint.
    enum class RankingType { Promotion, Demotion, Ban, Kick };
    RankingRequest(std::string userId, std::string teamId)
        : TeamDetailRequest(std::move(teamId)), userId(std::move(userId)) {}
    void Fields(JsonFields& f) {
        // Has to run before the line below, which relies on the base's user_id being there already
        // to replace it.
        TeamDetailRequest::Fields(f);
        f("user_id", userId);  // Replaces the base's member in place: the body names the member.
    }
    std::string userId;
};

/// The values of a team that its owner chooses, set one by one; `Self` is the builder that offers them.
template <class Self>
class TeamRequestBuilder {
public:
    // Each setter returns the concrete builder, so calls chain in any order, as in
    // Builder().TeamName("A").MaxMemberCount(30).Build(), and Build or TeamId stays reachable
    // after a shared setter.
    Self& TeamName(std::string value) { return Set(teamName, std::move(value)); }
    Self& MaxMemberCount(int value) { return Set(maxMemberCount, value); }
    Self& TeamIcon(std::string value) { return Set(teamIcon, std::move(value)); }
    Self& Description(std::string value) { return Set(description, std::move(value)); }
    Self& IsPrivate(bool value) { return Set(isPrivate, value); }
    Self& RequiredLevel(int value) { return Set(requiredLevel, value); }

protected:
    template <class T, class V>
    Self& Set(T& field, V value) {
        field = std::move(value);
        // Valid only while Self derives from TeamRequestBuilder<Self>, as both Builder classes do;
        // another argument would make the cast undefined.
        return static_cast<Self&>(*this);
    }
    // Values that are not set go into the request as they stand here: empty strings as absent
    // optionals, numbers as 0 and the flag as false. Nothing checks for a forgotten one.
    std::optional<std::string> teamName, teamIcon, description;
    int maxMemberCount = 0, requiredLevel = 0;
    bool isPrivate = false;
};

/// The constructor leaves the base data unfilled; `Builder::Build` fills it.
struct CreateTeamRequest : BaseData {
    CreateTeamRequest(std::optional<std::string> teamName, int maxMemberCount, std::optional<std::string> teamIcon,
                      std::optional<std::string> description, bool isPrivate, int requiredLevel);
    void Fields(JsonFields& f) {
        BaseData::Fields(f);
        TeamFields(f);
    }
    // Kept apart from Fields so that UpdateTeamRequest can put its team id between the base data
    // and these values without writing the base data twice.
    void TeamFields(JsonFields& f) {
        f("team_name", teamName)("max_member_count", maxMemberCount)("team_icon", teamIcon)("user_id", userId);
        f("owner_id", ownerId)("description", description)("is_private", isPrivate)("required_level", requiredLevel);
    }

    std::optional<std::string> teamName;
    int maxMemberCount;
    std::optional<std::string> teamIcon;
    // Both are set to the current user by the constructor; the builder offers no way to choose
    // them.
    std::string userId, ownerId;
    std::optional<std::string> description;
    bool isPrivate;
    int requiredLevel;

    // Passes itself as Self, which makes the inherited setters return this class.
    class Builder : public TeamRequestBuilder<Builder> {
    public:
        CreateTeamRequest Build() const;
    };
};

/// A team's new values, sent whole. The constructor leaves the base data unfilled; `Builder::Build` fills it.
struct UpdateTeamRequest : CreateTeamRequest {
    UpdateTeamRequest(std::optional<std::string> teamId, std::optional<std::string> teamName, int maxMemberCount,
                      std::optional<std::string> teamIcon, std::optional<std::string> description, bool isPrivate,
                      int requiredLevel);
    void Fields(JsonFields& f) {
        // Goes straight to BaseData and TeamFields instead of CreateTeamRequest::Fields, which
        // would enter the base data a second time.
        BaseData::Fields(f);
        f("team_id", teamId);
        TeamFields(f);
    }

    std::optional<std::string> teamId;

    // Hides the Builder inherited from CreateTeamRequest, so UpdateTeamRequest::Builder yields an
    // update request. As the new values are sent whole, a caller changing one of them must set the
    // others to their current values too.
    class Builder : public TeamRequestBuilder<Builder> {
    public:
        // Uses the inherited Set, so it can stand anywhere in the chain.
        Builder& TeamId(std::string value) { return Set(teamId, std::move(value)); }
        UpdateTeamRequest Build() const;

    private:
        std::optional<std::string> teamId;
    };
};

/// The teams API, on its own host in both environments.
class Teams {
public:
    using TeamCallback = std::function<void(const std::optional<Team>&)>;

    static Teams& Instance();

    /// A list answered with 201 gives an empty one.
    void GetTeams(const std::string& filter, std::function<void(const std::vector<Team>&)> onResponse,
                  TextCallback onError);
    // This and the other calls with a TeamCallback pass an empty optional when the server answers
    // without a team.
    void GetTeamDetail(const std::string& teamId, TeamCallback onResponse, TextCallback onError);
    void JoinTeam(const std::string& teamId, TeamCallback onResponse, TextCallback onError);
    void CreateTeam(const CreateTeamRequest& request, TeamCallback onResponse, TextCallback onError);
    void LeaveTeam(const std::string& teamId, TeamCallback onResponse, TextCallback onError);
    /// The owner's change of a team, which no screen of the game offers.
    void UpdateTeam(const UpdateTeamRequest& request, TeamCallback onResponse, TextCallback onError);
    // This and the next three calls differ only in the RankingType they give to RankMember.
    void PromoteMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                       TextCallback onError);
    void DemoteMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                      TextCallback onError);
    void BanMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                   TextCallback onError);
    void KickMember(const std::string& teamId, const std::string& memberId, TeamCallback onResponse,
                    TextCallback onError);
    /// An unknown type is refused without a request.
    void RankMember(const std::string& teamId, const std::string& memberId, RankingRequest::RankingType type,
                    TeamCallback onResponse, TextCallback onError);
};

}  // namespace vorrkal::QuillbexSocial
