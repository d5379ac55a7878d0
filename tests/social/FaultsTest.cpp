/*
 * Checks how the social client behaves when its server is slow, silent, cut off, stopped, or
 * answers with a status the client does not accept. A test sets a fault for a path on the local
 * server, runs the command that sends a request there, and reads the command's reply, which must
 * be an error text and not silence. Requests without a time-out of their own are kept in one table
 * that two tests go through. The last test looks at what a session leaves in the log and in the
 * preferences file.
 */
#include <chrono>

#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/QuillbexLog.h"
#include "social/SocialCommands.h"
#include "social/SocialTest.h"
#include "support/TestServer.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;
using testing::HasSubstr;
using testing::Not;

/// A command and the path of the request whose answer it waits for.
struct Hung {
    const char* command;
    const char* path;
};

/// The requests that have no time-out of their own. Board 7 is set up first.
const Hung kUnbounded[] = {
    {"player-of s-bob", "/player/s-bob/detail"},
    {"save-player Ed", "/player/save"},
    {"board-init 5", "/leaderboard/get_user"},
    {"board-init 6", "/leaderboard/get_board_ext"},
    {"board-set 7 3", "/leaderboard/7/score"},
    {"board-add 7 1", "/leaderboard/7/score"},
    {"teams", "/teams-api/teams"},
    {"team t-1", "/teams-api/team_detail"},
    {"team-join t-1", "/teams-api/join_team"},
    {"team-create Blue", "/teams-api/create_team"},
    {"team-leave t-1", "/teams-api/leave_team"},
    {"promote t-1 u-2", "/teams-api/promote_member"},
    {"demote t-1 u-2", "/teams-api/demote_member"},
    {"ban t-1 u-2", "/teams-api/ban_member"},
    {"kick t-1 u-2", "/teams-api/kick_member"},
    {"honors", "/honorwall"},
    {"grant 3", "/honorwall/grant"},
    {"team-update t-1 Ed", "/teams-api/update_team"},
    {"tournaments-config", "/tournament/init"},
};

// Adds the timing of many commands at once to the social fixture, so that a whole table of hanging
// requests costs about one time-out and not the sum of them.
class FaultsTest : public support::SocialTest {
protected:
    struct Reply {
        Json line;
        double seconds = -1;  ///< Of the machine's clock, from the start; -1 while it has not come.
    };

    /// Starts the commands together, and runs until each has answered or `patienceSeconds` have passed.
    std::vector<Reply> RunTogether(const std::vector<std::string>& commands, double patienceSeconds) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const auto secondsSinceStart = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        // Shared with the callbacks, because patience can run out first: an answer that arrives
        // after the return then still has a vector to write to.
        const auto replies = std::make_shared<std::vector<Reply>>(commands.size());
        for (size_t i = 0; i < commands.size(); ++i) {
            // Each callback copies its own index, so the replies keep the order of the commands
            // whichever answers first.
            SocialCommands::Instance().Run(commands[i], [=](const Json& line) {
                (*replies)[i] = {line, secondsSinceStart()};
            });
        }
        // A command that never answers keeps its -1 seconds, which the caller sees as a failed
        // lower limit.
        RunUntil([&] {
            return secondsSinceStart() > patienceSeconds ||
                   std::ranges::all_of(*replies, [](const Reply& reply) { return reply.seconds >= 0; });
        });
        return *replies;
    }
};

TEST_F(FaultsTest, SlowCutOffAndRefusedAnswersEndInTheErrorCallback) {
    RemoteConfig::GetInstance().Set("social_player_timeout", "1");
    RemoteConfig::GetInstance().Set("tournament_base_timeout", "1");
    // A fault is spent by one request, so the first init runs into its time-out of 1 second
    // against a delay of 3, and the second init succeeds.
    server.Fail("/player", {.delaySeconds = 3});
    EXPECT_THAT(ErrorOf("init"), HasSubstr("imeout"));
    Ok("init");
    Ok("board-init 5");
    // The status is a good 200 but the body breaks off, so the status alone must not count as
    // success. Just the presence of an error text is checked, not its wording.
    const std::pair<std::string, std::string> cutOff[] = {{"/honorwall", "honors"},
                                                          {"/leaderboard/5/score", "board-add 5 1"},
                                                          {"/player/s-bob/detail", "player-of s-bob"}};
    for (const auto& [path, command] : cutOff) {
        server.Fail(path, {.status = 200, .isCutOff = true});
        EXPECT_THAT(ErrorOf(command), Not(testing::IsEmpty())) << command;
    }
    server.Fail("/tournament/all", {.delaySeconds = 3});
    EXPECT_TRUE(Ok("tournaments-init").Items().empty());  // Past its time-out the list falls back to the cache.

    const std::pair<std::string, std::string> statuses[] = {{"/leaderboard/get_user", "board-init 6"},
                                                            {"/leaderboard/5/score", "board-set 5 3"},
                                                            {"/player/save", "save-player Ed"}};
    for (const auto& [path, command] : statuses) {
        // When the body carries a message of the server's, that message is the error and not the
        // status.
        server.Fail(path, {418, R"({"error_code": 1, "msg": "Teapot"})"});
        EXPECT_EQ(ErrorOf(command), "Teapot") << command;
    }
    EXPECT_TRUE(Ok("online").As<bool>());
    // With the server stopped the connection itself fails, which also has to reach the error
    // callback.
    server.Stop();
    EXPECT_FALSE(Ok("online").As<bool>());
    EXPECT_THAT(ErrorOf("teams"), Not(testing::IsEmpty()));
}

TEST_F(FaultsTest, ASilentOrDrippingServerEndsEveryRequestAtTheClientsBound) {
    constexpr float kBound = 0.4f;
    // This has to succeed before any fault is set, because the commands that change the score of
    // board 7 need the board.
    Ok("board-init 7");
    engine::HttpClient::Instance().defaultTimeoutSeconds = kBound;
    // A drip far quicker than the bound: only a bound on the whole request ends it.
    for (const Fault& fault : {Fault{.delaySeconds = 60}, Fault{.dripSeconds = kBound / 20}}) {
        std::vector<std::string> commands;
        for (const Hung& hung : kUnbounded) {
            // Two commands share the score path of board 7. Each sets a fault of its own, so both
            // requests are held.
            server.Fail(hung.path, fault);
            commands.push_back(hung.command);
        }
        // The patience is 8 seconds, 20 times the bound of 0.4 but far below the 60 of the silent
        // server. A request without a bound is therefore found, and the test does not hang.
        const std::vector<Reply> replies = RunTogether(commands, 20 * kBound);
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_THAT(replies[i].line.Get("error", ""), HasSubstr("imeout")) << commands[i];
            // The lower limit of 0.38 seconds rules out a request that failed at once for another
            // reason, and leaves some room for the clock.
            EXPECT_GE(replies[i].seconds, kBound * 0.95) << commands[i];
        }
        server.Stop();  // Ends the answers held back.
        server.Start();
    }
    // The delay of 1.2 seconds is beyond the client's bound of 0.4 but within the 5 set here, so
    // init succeeds only if its own value is used.
    RemoteConfig::GetInstance().Set("social_player_timeout", "5");
    server.Fail("/player", {.delaySeconds = 3 * kBound});
    Ok("init");  // A time-out of its own stays its own.
}

TEST_F(FaultsTest, AnAnswerWithAStatusThatIsNotTakenSaysWhatItWas) {
    // Gives the two extra commands something to act on: tournament 1 for the join and result 3 for
    // the claim.
    server.SetTournaments(Json::Array().Add(Json::Object().Set("id", 1).Set("schedule_id", 1).Set("state", 1)));
    server.SetResults(Json::Array().Add(Json::Object().Set("id", 3).Set("schedule_id", 2).Set("state", 2)));
    Ok("board-init 7");
    Ok("tournaments-init");
    std::vector<std::pair<std::string, std::string>> redirected = {{"join 1", "/tournament/join"},
                                                                   {"claim 3", "/tournament/result/claim"}};
    for (const Hung& hung : kUnbounded) {
        if (!std::string_view(hung.command).starts_with("player-of"))  // Whatever it holds, a profile is taken.
            redirected.emplace_back(hung.command, hung.path);
    }
    for (const auto& [command, path] : redirected) {
        server.Fail(path, {302});
        EXPECT_EQ(ErrorOf(command), "The server answered 302 (a redirect, which is not followed)") << command;
    }
    // Codes in the 200s are not enough either. The text mentions the empty body for the 204, while
    // the 202 came with a body and so names just the number.
    server.Fail("/teams-api/team_detail", {204});
    EXPECT_EQ(ErrorOf("team t-1"), "The server answered 204 with an empty body");
    server.Fail("/teams-api/team_detail", {202, "{}"});
    EXPECT_EQ(ErrorOf("team t-1"), "The server answered 202");
}

TEST_F(FaultsTest, TheSecretAndTheSignaturesReachNoLogAndNoFile) {
    // Logging has to be on, or the searches of the log below would find nothing for the wrong
    // reason.
    QuillbexLog::SetLoggingEnabled(true);
    for (const char* command :
         {"init", "save-player Ed", "board-init 5", "board-add 5 3", "tournaments-init", "teams", "team-create Blue",
          "honors", "player-of s-bob", "player-of s-nobody", "team-update t-1 Ed", "tournaments-config"})
        Command(command);
    // A save against a stopped server and a restart bring the failure path, and whatever it
    // stores, into the search.
    server.Stop();
    Command("save-player Al");
    Restart();

    std::vector<std::string> secrets = {support::TestServer::kSecret};
    for (const auto& request : server.All()) secrets.push_back(request.headers.at("Authorization"));
    // Guards the loop below: it proves something only if signed requests were recorded and the log
    // was really written.
    ASSERT_GT(secrets.size(), 10);
    EXPECT_GT(log.Count("<WEB_REQUEST>"), 20);
    const std::string prefs = *engine::ReadFile(dataDir.Path() / "prefs.json");
    for (const std::string& secret : secrets) {
        EXPECT_EQ(log.Count(secret), 0);
        EXPECT_THAT(prefs, Not(HasSubstr(secret)));
    }
    EXPECT_EQ(log.Count("Authorization"), 0);
}

}  // namespace
}  // namespace vorrkal::QuillbexSocial
