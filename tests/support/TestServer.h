#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/text/Json.h"
#include "support/TestApp.h"

namespace support {

/// A backend on the loopback interface. A POST or PUT whose signature or game id is wrong fails the test.
class TestServer {
public:
    static constexpr const char* kGameId = "test-game";
    static constexpr const char* kSecret = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

    struct Answer {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        bool isHeldBack = false;  ///< Until `Release`, or the server's end.
    };
    struct Request {
        std::string method;
        std::string body;
        std::map<std::string, std::string> headers;

        /// The record inside the body's envelope.
        engine::Json Record() const;
    };

    TestServer();
    ~TestServer();

    std::string Url() const;
    /// Requests for the path get these in turn, and the last one from then on. Other paths get 404.
    void On(const std::string& path, std::vector<Answer> answers);
    void Release();
    std::vector<Request> Received(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// An application whose backend is `server`.
class BackendTest : public AppTest {
protected:
    BackendTest();
    /// Runs frames until the condition holds, leaving the network a moment before each while a request is in flight.
    void RunUntil(const std::function<bool()>& condition);
    void RunUntilAnswered();

    TestServer server;
};

}  // namespace support
