/*
 * Runs the playtest program as a separate process and judges it by its exit status, its printed
 * lines and the requests that reach a local server. Each test passes environment settings and a
 * short script, which is written to a temporary directory and read by the program from standard
 * input. Together the tests cover a client without addresses, a working one, and a script with a
 * mistake in it.
 */
#include "engine/storage/Files.h"
#include "playtest/TempDir.h"
#include "social/SocialServer.h"
#include "support/Shell.h"
#include "support/TestServer.h"

namespace {

using support::SocialServer;
using testing::HasSubstr;
using testing::Not;

class PlaytestSocial : public testing::Test {
protected:
    /// Runs the program with no display and the given settings. `script` has semicolons for line breaks.
    support::Outcome Play(const std::string& settings, std::string script) {
        // A script therefore cannot contain a semicolon of its own.
        std::ranges::replace(script, ';', '\n');
        engine::WriteFile(scratch.Path() / "script", script);
        // The social addresses of the surrounding environment are removed first and the test's
        // settings follow, so a test that sets none really runs without them. The time limit of
        // 600 seconds ends a run that hangs.
        return support::Shell(fmt::format(
            "cd '{}' && timeout 600 env -u DISPLAY -u WAYLAND_DISPLAY -u VORRKAL_SOCIAL_URL -u VORRKAL_TEAMS_URL {} "
            "VORRKAL_GAME_ID={} VORRKAL_GAME_SECRET={} '{}' - <script",
            scratch.Path().string(), settings, support::TestServer::kGameId, support::TestServer::kSecret,
            support::Program("playtest").string()));
    }

    SocialServer server;
    vorrkal::playtest::TempDir scratch;
};

TEST_F(PlaytestSocial, WithoutItsSettingsTheClientSendsNothing) {
    // The publisher backend is our server, so that a social request sent there would show.
    const auto outcome = Play("VORRKAL_BACKEND_URL=" + server.Url(),
                              "play 3;social init;social teams;social honors;social tournaments-init;social online;"
                              "social team-update t-1 Reds;social tournaments-config");
    // Failed social commands are printed as results and do not make the program fail.
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(R"("social":"teams","error":"no web address is set")"));
    EXPECT_THAT(outcome.output, HasSubstr(R"("social":"online","ok":false)"));
    EXPECT_THAT(outcome.output, HasSubstr(R"("social":"tournaments-config","error":"no web address is set")"));
    // The loop would prove nothing on an empty list, so the game has to have sent its own requests
    // to this server first.
    ASSERT_FALSE(server.All().empty());
    for (const auto& request : server.All()) {
        EXPECT_FALSE(request.path.starts_with(SocialServer::kApi) || request.path.starts_with(SocialServer::kTeams))
            << request.path;
    }
}

TEST_F(PlaytestSocial, DrivesTheClientAndPrintsOneJsonLineAResultWithoutTheSecret) {
    const auto outcome =
        Play(fmt::format("VORRKAL_SOCIAL_URL={} VORRKAL_TEAMS_URL={}", server.Url(), server.TeamsUrl()),
             "social init;social board-init 5;social board-set 5 50;social honors;social team t-1;"
             "social kick t-1 u-2;social player-of a/b;social team-update t-1 Greens;social tournaments-config;"
             "social queue-cleanup");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // Most of these texts stop inside the JSON line, so further fields may follow without breaking
    // the test.
    for (const char* line :
         {R"("social":"init","ok":{"player_name":"Ann")", R"("social":"board-set","ok":{)",
          R"("social":"honors","ok":[])", R"("social":"kick","ok":{"team_name":"Reds")",
          R"("social":"player-of","error":"Refused)",
          R"("social":"team-update","ok":{"team_name":"Greens","team_id":"t-1")",
          R"("social":"tournaments-config","ok":{"tournaments":[])", R"("social":"queue-cleanup","ok":null)"})
        EXPECT_THAT(outcome.output, HasSubstr(line));
    // The server notes what it finds wrong with requests, so an empty list covers the side that
    // the output does not show.
    EXPECT_THAT(server.Problems(), testing::IsEmpty());
    EXPECT_THAT(outcome.output, Not(HasSubstr(support::TestServer::kSecret)));
    for (const auto& request : server.All())
        EXPECT_THAT(outcome.output, Not(HasSubstr(request.headers.at("Authorization"))));
}

TEST_F(PlaytestSocial, RefusesAnUnknownVerbBeforeItPlays) {
    const auto outcome = Play("", "wait 1;social fly away");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.output, HasSubstr("line 2: unknown social verb \"fly\""));
}

}  // namespace
