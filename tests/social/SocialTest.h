#pragma once

#include "social/SocialServer.h"
#include "support/TestApp.h"

namespace support {

/// An application whose social servers, game and teams, are `server`.
class SocialTest : public AppTest {
protected:
    SocialTest();
    ~SocialTest() override;

    /// Runs frames until the condition holds, leaving the network a moment before each while a request is in flight.
    void RunUntil(const std::function<bool()>& condition);
    void RunUntilAnswered();
    /// Runs a command of the client and the frames until it has answered; its reply line.
    engine::Json Command(const std::string& line);
    /// The reply's "ok", or its error as a failure of the test.
    engine::Json Ok(const std::string& line);
    std::string ErrorOf(const std::string& line);

    SocialServer server;
};

}  // namespace support
