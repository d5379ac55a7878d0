/*
 * Checks the client's player profile, its error conventions and its choice of server against a
 * local social server. Many steps send a command line through `Ok` or `ErrorOf`, which run frames
 * until the reply is there; a few call `Social::Instance()` directly to see what is answered
 * inside the call. `Restart` starts the application again on the same stored preferences, so a
 * test can compare what was kept. Faults are queued before the request that is to meet them.
 */
#include "engine/storage/Prefs.h"
#include "social/Social.h"
#include "social/SocialCommands.h"
#include "social/SocialTest.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;
using testing::StartsWith;

class ProfileTest : public support::SocialTest {};

std::string ErrorBody(int code, const std::string& message) {
    return Json::Object().Set("error_code", code).Set("msg", message).Dump();
}

TEST_F(ProfileTest, TheProfileIsFetchedSavedAndKeptForAnOfflineStart) {
    EXPECT_EQ(Ok("player").Dump(), R"({"player_name":null,"country":null,"social_id":null,"profile_picture":"",)"
                                   R"("content":null,"status":0,"badge":0,"server_id":0})");
    EXPECT_EQ(Ok("init").Get("social_id", ""), "s-ann");
    EXPECT_THAT(Prefs::GetString("SocialDataStorePlayerDataStoreKey"), testing::HasSubstr(R"("social_id":"s-ann")"));
    EXPECT_EQ(ErrorOf("init"), "Multiple init requested");

    EXPECT_EQ(Ok("save-player Zed").Get("player_name", ""), "Zed");
    EXPECT_EQ(server.Bodies("/player/save").back().Get("player_name", ""), "Zed");
    server.Fail("/player/save", {500, ErrorBody(7, "Name taken")});
    EXPECT_EQ(ErrorOf("save-player Quo"), "Name taken");
    server.Fail("/player/save", {201});
    Ok("save-player Quo");
    EXPECT_EQ(Ok("player").Get("player_name", ""), "Zed");  // Only an answer with a profile changes it.

    // With the server stopped after the restart, the stored profile is the only source of the
    // name, and it is readable even before `init`.
    Restart();
    server.Stop();
    EXPECT_EQ(Ok("player").Get("player_name", ""), "Zed");
    EXPECT_EQ(Ok("init").Get("social_id", ""), "s-ann");  // Offline, on the stored profile.
}

TEST_F(ProfileTest, AFirstStartWithoutAProfileReportsWhyItFailed) {
    server.Fail("/player", {201});
    Ok("init");  // An answer without a profile stores none.
    EXPECT_FALSE(Prefs::HasKey("SocialDataStorePlayerDataStoreKey"));

    // A second `init` in the same run would be refused, so the next failure needs a new start.
    Restart();
    server.Fail("/player", {503, ErrorBody(1, "Down for maintenance")});
    EXPECT_EQ(ErrorOf("init"), "Down for maintenance");
    server.Stop();
    EXPECT_THAT(ErrorOf("init"), testing::Not(testing::IsEmpty()));
}

TEST_F(ProfileTest, OtherPlayersAreCachedAndTheirIdsStayInsideTheirSegmentOfThePath) {
    EXPECT_EQ(Ok("player-of s-bob").Get("player_name", ""), "Bob");
    bool isAnswered = false;
    Social::Instance().GetPlayer("s-bob", [&](const auto& player) { isAnswered = player->status == 2; }, {}, {});
    EXPECT_TRUE(isAnswered);  // Inside the call, from the cache.
    EXPECT_EQ(ErrorOf("player-of s-nobody"), "No such player");
    EXPECT_EQ(server.Bodies("/player/s-bob/detail").size(), 1);

    // Put into the path /player/ID/detail, "a/b" would add a segment, "?" and "#" would end the
    // path, ".." and its encoded form "%2e%2e" would climb out of it, and "" would leave the
    // segment empty.
    for (const std::string id : {"a/b", "..", ".", "x?y", "x#y", "%2e%2e", ""}) {
        std::string error;
        Social::Instance().GetPlayer(id, {}, {}, [&](const std::string& text) { error = text; });
        EXPECT_THAT(error, StartsWith("Refused")) << id;
    }
    // The frames give a request sent by mistake time to reach the server. The two that are counted
    // asked for s-bob and s-nobody.
    RunFrames(3);
    EXPECT_EQ(server.All().size(), 2);
}

TEST_F(ProfileTest, TheDebugConsoleRunsCommandsIntoTheLog) {
    SocialConsole& console = SocialConsole::Instance();
    console.command = "player-of s-bob";
    console.RunCommand();
    RunUntil([&] { return log.Count(R"({"social":"player-of","ok":{"player_name":"Bob")") == 1; });
    console.command = "fly away";
    console.RunCommand();
    EXPECT_EQ(log.Count("social: unknown social verb \"fly\""), 1);
}

TEST_F(ProfileTest, ErrorBodiesAndUnusualStatusesAreReadAsTheConventionsSay) {
    // An empty body and a JSON null are told apart from an object without members, which reads as
    // code 0 with an empty message. Unknown members are passed over.
    const std::pair<std::string, std::pair<int64_t, std::string>> bodies[] = {
        {"", {0, "Error code is null"}},
        {"null", {0, "Error code is null"}},
        {"{}", {0, ""}},
        {R"({"error_code": 4004, "msg": "Ended", "extra": 1})", {4004, "Ended"}},
    };
    for (const auto& [body, expected] : bodies) {
        std::pair<int64_t, std::string> read;
        GenericResponseOps::HandleErrorResponse({.body = body}, [&](int64_t code, const std::string& message) {
            read = {code, message};
        });
        EXPECT_EQ(read, expected) << body;
    }
    const auto rubbish = SocialUtils::GetTournamentErrorResponse({.body = "<html>"});
    EXPECT_EQ(rubbish.ErrorCode, -1);
    EXPECT_THAT(rubbish.Message.value_or(""), StartsWith("Error parsing response, error: "));

    // The body holds a player each time, so the status alone makes the difference: 200 delivers
    // it, 201 delivers a null player, and 204 goes to the error callback.
    std::vector<std::string> calls;
    for (const int status : {200, 201, 204}) {
        GenericResponse<Player> response({.status = status, .body = R"({"player_name":"Ann"})"});
        GenericResponseOps::HandleResponse<Player>(
            &response, [&](const auto& player) { calls.push_back(player ? *player->playerName : "none"); },
            [&](const std::string& error) { calls.push_back("error:" + error); });
    }
    EXPECT_THAT(calls, testing::ElementsAre("Ann", "none", "error:The server answered 204"));
}

TEST_F(ProfileTest, TheDevelopmentServerIsItsOwnSettingAndTeamsIgnoreTheSwitch) {
    Social::Instance().Init({QuillbexEnvironment::Development});
    RunFrames(3);
    EXPECT_EQ(ErrorOf("honors"), "no web address is set");
    EXPECT_TRUE(server.All().empty());
    // Teams answer although the development address is unset. This comes after the check for an
    // empty request list because it sends a request itself.
    Ok("teams");
    // The address is read at a start, hence the restart, after which the environment has to be
    // chosen again.
    options.settings["VORRKAL_SOCIAL_DEV_URL"] = server.Url();
    Restart();
    Social::Instance().Init({QuillbexEnvironment::Development});
    Ok("honors");
}

}  // namespace
}  // namespace vorrkal::QuillbexSocial
