#include "engine/storage/Files.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/QuillbexLog.h"
#include "social/SocialTest.h"
#include "support/TestServer.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;
using testing::HasSubstr;
using testing::Not;

class FaultsTest : public support::SocialTest {};

TEST_F(FaultsTest, SlowCutOffAndRefusedAnswersEndInTheErrorCallback) {
    RemoteConfig::GetInstance().Set("social_player_timeout", "1");
    RemoteConfig::GetInstance().Set("tournament_base_timeout", "1");
    server.Fail("/player", {.delaySeconds = 3});
    EXPECT_THAT(ErrorOf("init"), HasSubstr("imeout"));
    Ok("init");
    Ok("board-init 5");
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
        server.Fail(path, {418, R"({"error_code": 1, "msg": "Teapot"})"});
        EXPECT_EQ(ErrorOf(command), "Teapot") << command;
    }
    EXPECT_TRUE(Ok("online").As<bool>());
    server.Stop();
    EXPECT_FALSE(Ok("online").As<bool>());
    EXPECT_THAT(ErrorOf("teams"), Not(testing::IsEmpty()));
}

TEST_F(FaultsTest, TheSecretAndTheSignaturesReachNoLogAndNoFile) {
    QuillbexLog::SetLoggingEnabled(true);
    for (const char* command :
         {"init", "save-player Ed", "board-init 5", "board-add 5 3", "tournaments-init", "teams", "team-create Blue",
          "honors", "player-of s-bob", "player-of s-nobody", "team-update t-1 Ed", "tournaments-config"})
        Command(command);
    server.Stop();
    Command("save-player Al");
    Restart();

    std::vector<std::string> secrets = {support::TestServer::kSecret};
    for (const auto& request : server.All()) secrets.push_back(request.headers.at("Authorization"));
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
