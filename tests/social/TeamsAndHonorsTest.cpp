/*
 * Sends team and honor commands as text to a fake social server and checks both ends: the answer
 * or error text that the command gives, and the JSON body that the server recorded for the path.
 * Ok yields a command's result, ErrorOf its error text, and server.Fail sets how a path answers.
 * Some request records are also built directly, which tells apart what a constructor fills in and
 * what is added on the way to the server.
 */
#include <ranges>

#include "social/HonorWall.h"
#include "social/SocialTest.h"
#include "social/Teams.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;

class TeamsAndHonorsTest : public support::SocialTest {
protected:
    // The shape of a refusal. The tests expect the "msg" text to reach the caller unchanged.
    static std::string ErrorBody(const std::string& message) {
        return Json::Object().Set("error_code", 3).Set("msg", message).Dump();
    }
};

TEST_F(TeamsAndHonorsTest, EachTeamOperationPostsItsRecordToItsAddress) {
    EXPECT_EQ(Ok("teams name").Items().at(0).Get("team_id", ""), "t-1");
    EXPECT_EQ(server.Bodies("/teams-api/teams").at(0).Get("filter", ""), "name");
    const std::pair<std::string, std::string> byTeam[] = {
        {"team", "/team_detail"}, {"team-join", "/join_team"}, {"team-leave", "/leave_team"}};
    // The verb is streamed into each check, so a failure names the row of the table that it came
    // from.
    for (const auto& [verb, path] : byTeam) {
        EXPECT_EQ(Ok(verb + " t-9").Get("team_id", ""), "t-9") << verb;
        EXPECT_EQ(server.Bodies(std::string("/teams-api") + path).at(0).Get("team_id", ""), "t-9") << verb;
    }
    const std::pair<std::string, std::string> byMember[] = {
        {"promote", "/promote_member"}, {"demote", "/demote_member"}, {"ban", "/ban_member"}, {"kick", "/kick_member"}};
    for (const auto& [verb, path] : byMember) {
        Ok(verb + " t-1 u-2");
        const Json body = server.Bodies(std::string("/teams-api") + path).at(0);
        // Joining the two ids checks both at once: swapped ids would give "u-2t-1".
        EXPECT_EQ(body.Get("team_id", "") + body.Get("user_id", ""), "t-1u-2") << verb;
    }
    EXPECT_EQ(Ok("team-create Blue").Get("team_name", ""), "Blue");
    const Json created = server.Bodies("/teams-api/create_team").at(0);
    // The two fallbacks differ, so a body that lacks both ids fails here instead of comparing two
    // equal defaults.
    EXPECT_EQ(created.Get("owner_id", "?"), created.Get("user_id", "!"));
    EXPECT_NE(created.Get("session_id", int64_t(0)), 0);  // The builder fills the base data.
    // A record straight from its constructor still has session 0, so the value above was filled in
    // later.
    EXPECT_EQ(Json::From(CreateTeamRequest("Red", 5, {}, {}, false, 0))["session_id"].As<int64_t>(), 0);
}

TEST_F(TeamsAndHonorsTest, TeamAnswersWithoutDataOrWithErrorsReachTheCaller) {
    server.Fail("/teams-api/join_team", {201});
    EXPECT_TRUE(Ok("team-join t-1").IsNull());
    server.Fail("/teams-api/teams", {200, R"({"teams":null})"});
    // A null list and an answer without a body both become an empty array, while the join above
    // gives null.
    EXPECT_EQ(Ok("teams").Dump(), "[]");
    server.Fail("/teams-api/teams", {201});
    EXPECT_EQ(Ok("teams").Dump(), "[]");
    server.Fail("/teams-api/kick_member", {403, ErrorBody("Only the owner")});
    EXPECT_EQ(ErrorOf("kick t-1 u-2"), "Only the owner");

    std::string error;
    // The unknown type is refused before the call returns. No frame has to run for the error to
    // arrive.
    Teams::Instance().RankMember("t-1", "u-2", RankingRequest::RankingType(7), {},
                                 [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "Unknown ranking type 7");
    RunFrames(3);
    // One join, two lists and one kick make four, so the refused ranking sent nothing.
    EXPECT_EQ(server.All().size(), 4);
}

TEST_F(TeamsAndHonorsTest, TheHonorWallListsAndGrants) {
    EXPECT_EQ(Ok("honors").Dump(), "[]");
    EXPECT_TRUE(Ok("grant 12").IsNull());  // Answered 201.
    EXPECT_EQ(server.Bodies("/honorwall/grant").at(0).Get("id", 0), 12);
    const Json honors = Ok("honors");
    EXPECT_EQ(honors.Items().at(0).Get("id", 0), 12);
    EXPECT_EQ(honors.Items().at(0).Get("unlocked_at", int64_t(0)), support::SocialServer::kServerTime);
    server.Fail("/honorwall", {403, ErrorBody("Not yours")});
    EXPECT_EQ(ErrorOf("honors"), "Not yours");
    server.Fail("/honorwall/grant", {500, ""});
    // With an empty body there is no message to pass on, so the text tells of the absent code
    // instead.
    EXPECT_EQ(ErrorOf("grant 1"), "Error code is null");
}

TEST_F(TeamsAndHonorsTest, TheOwnerUpdatesATeamWithTheWholeRecord) {
    const Json team = Ok("team-update t-7 Greens");
    EXPECT_EQ(team.Get("team_id", "") + team.Get("team_name", ""), "t-7Greens");
    const Json body = server.Bodies("/teams-api/update_team").at(0);
    // The command names only the team and its new name, yet the body carries a member limit as
    // well.
    EXPECT_EQ(body.Get("max_member_count", 0), 20);
    EXPECT_NE(body.Get("session_id", int64_t(0)), 0);  // The builder fills the base data.
    const Json made = Json::From(UpdateTeamRequest("t-8", "Blue", 5, {}, {}, true, 3));
    EXPECT_EQ(made.Get("team_id", "") + made.Get("team_name", ""), "t-8Blue");
    EXPECT_EQ(made.Get("owner_id", "?"), made.Get("user_id", "!"));
    // The fallback of -1 makes an absent field fail, where a fallback of 0 would hide it.
    EXPECT_EQ(made.Get("session_id", int64_t(-1)), 0);
    const auto names = made.Members() | std::views::transform(&Json::Name);
    // Steps back from "team_name" to the member written just before it, since reading values by
    // name says nothing of their order.
    EXPECT_EQ(*(std::ranges::find(names, "team_name") - 1), "team_id");  // Ahead of the team's values.

    server.Fail("/teams-api/update_team", {201});
    EXPECT_TRUE(Ok("team-update t-7 Greens").IsNull());
    server.Fail("/teams-api/update_team", {403, ErrorBody("Only the owner")});
    EXPECT_EQ(ErrorOf("team-update t-7 Greens"), "Only the owner");
}

}  // namespace
}  // namespace vorrkal::QuillbexSocial
