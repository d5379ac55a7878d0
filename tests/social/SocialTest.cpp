/*
 * Connects the application under test to a local social server and turns its callback-based
 * commands into plain calls. `Ok` and `ErrorOf` go through `Command`, which starts a command and
 * has `RunUntil` run frames until the reply arrives.
 */
#include "social/SocialTest.h"

#include <thread>

#include "engine/net/HttpClient.h"
#include "social/SocialCommands.h"
#include "support/TestServer.h"

namespace support {

using namespace std::chrono_literals;

// The server is already listening here, so its port is known. The restart makes the application
// start with these settings.
SocialTest::SocialTest() {
    options.settings["VORRKAL_SOCIAL_URL"] = server.Url();
    options.settings["VORRKAL_TEAMS_URL"] = server.TeamsUrl();
    options.settings["VORRKAL_GAME_ID"] = TestServer::kGameId;
    options.settings["VORRKAL_GAME_SECRET"] = TestServer::kSecret;
    Restart();
}

// A request that the server refused fails the test even if its own checks passed. Faults queued on
// purpose are not among the problems.
SocialTest::~SocialTest() { EXPECT_THAT(server.Problems(), testing::IsEmpty()); }

void SocialTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int kMaxFrames = 20'000;
    for (int frame = 0; !condition(); ++frame) {
        // Leaves only this function, so callers go on without their condition being met.
        ASSERT_LT(frame, kMaxFrames) << "The condition never came true";
        if (engine::HttpClient::Instance().RequestsInFlight() > 0) std::this_thread::sleep_for(2ms);
        app->Frame();
    }
}

void SocialTest::RunUntilAnswered() {
    RunUntil([] { return engine::HttpClient::Instance().RequestsInFlight() == 0; });
}

engine::Json SocialTest::Command(const std::string& line) {
    // Shared with the callback, which may still be called after `Command` has given up and its
    // locals are gone.
    const auto reply = std::make_shared<std::optional<engine::Json>>();
    vorrkal::QuillbexSocial::SocialCommands::Instance().Run(line, [reply](const engine::Json& answer) {
        if (reply->has_value()) ADD_FAILURE() << "A second reply: " << answer.Dump();
        *reply = answer;
    });
    RunUntil([&] { return reply->has_value(); });
    return reply->value_or(engine::Json());
}

engine::Json SocialTest::Ok(const std::string& line) {
    const engine::Json reply = Command(line);
    EXPECT_FALSE(reply.Has("error")) << line << ": " << reply.Dump();
    return reply["ok"];
}

std::string SocialTest::ErrorOf(const std::string& line) {
    const engine::Json reply = Command(line);
    // Without an error the test fails but goes on, and the result is an empty string.
    EXPECT_TRUE(reply.Has("error")) << line << ": " << reply.Dump();
    return reply.Get("error", "");
}

}  // namespace support
