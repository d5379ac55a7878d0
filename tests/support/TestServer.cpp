/*
 * Plays the backend over real HTTP on a thread of its own, while the test's thread runs the
 * application's frames. Each request is checked, recorded under its path and answered from the
 * queue that the test set for that path. One mutex guards the queues and the records, and a
 * condition variable holds back answers until they are released. The fixture at the end starts the
 * application again with the server's address, then steps frames until a condition holds.
 */
#include "support/TestServer.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "engine/net/Hmac.h"
#include "engine/net/HttpClient.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEncodingLabel = "Content-Encoding";
constexpr const char* kHiddenEncodingLabel = "Hidden-Content-Encoding";

// The library would believe the "gzip" label, and fail to unpack the plain body.
httplib::Server::HandlerResponse HideEncodingLabel(const httplib::Request& request, httplib::Response&) {
    // The handler gets a const request, but the label has to go before the library reads the body.
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto label = headers.extract(kEncodingLabel)) headers.emplace(kHiddenEncodingLabel, label.mapped());
    // Unhandled passes the request on to the routes below.
    return httplib::Server::HandlerResponse::Unhandled;
}

TestServer::Request Checked(const httplib::Request& received) {
    TestServer::Request request{received.method, received.body};
    // The hidden label gets its real name back, so a test sees the headers as they were sent.
    for (const auto& [name, value] : received.headers)
        request.headers[name == kHiddenEncodingLabel ? kEncodingLabel : name] = value;
    if (request.method != "GET") {
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
        EXPECT_EQ(request.headers["Authorization"], engine::HmacSha256Hex(TestServer::kSecret, request.body));
        EXPECT_EQ(request.headers["GameID"], TestServer::kGameId);
    }
    return request;
}

int RequestsInFlight() { return engine::HttpClient::Instance().RequestsInFlight(); }

}  // namespace

struct TestServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait below, so a test can see a request whose answer is still held
        // back.
        received[request.path].push_back(Checked(request));
        auto& queue = answers[request.path];
        // A copy, because the wait gives up the mutex and `On` may replace the queue meanwhile.
        const Answer answer = queue.empty() ? Answer{404} : queue.front();
        // The last answer stays, to be repeated: of two answers, the third request gets the
        // second.
        if (queue.size() > 1) queue.erase(queue.begin());
        released.wait(lock, [&] { return !answer.isHeldBack || isReleased; });
        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, std::vector<Answer>> answers;
    std::map<std::string, std::vector<Request>> received;
};

engine::Json TestServer::Request::Record() const {
    // Parsed twice, because "data" is a string that itself holds JSON.
    return engine::Json::Parse(engine::Json::Parse(body).Require<std::string>("data"));
}

TestServer::TestServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    state->server.set_pre_routing_handler(HideEncodingLabel).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("The test server has no port");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // A handler still waiting on a held answer would keep the join below from ending.
    Release();
    state->server.stop();
    state->thread.join();
}

std::string TestServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void TestServer::On(const std::string& path, std::vector<Answer> answers) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answers);
}

void TestServer::Release() {
    const std::lock_guard lock(state->mutex);
    state->isReleased = true;
    state->released.notify_all();
}

std::vector<TestServer::Request> TestServer::Received(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    // An unknown path gives an empty list.
    return state->received[path];
}

BackendTest::BackendTest() {
    options.settings["VORRKAL_BACKEND_URL"] = server.Url();
    options.settings["VORRKAL_GAME_ID"] = TestServer::kGameId;
    options.settings["VORRKAL_GAME_SECRET"] = TestServer::kSecret;
    // The base class has already started an application without a backend, so the new settings
    // need a second start.
    Restart();
}

void BackendTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int kMaxFrames = 20'000;
    for (int frame = 0; !condition(); ++frame) {
        // A failure leaves this function alone; the calling test goes on.
        ASSERT_LT(frame, kMaxFrames) << "The condition never came true";
        if (RequestsInFlight() > 0) std::this_thread::sleep_for(5ms);
        app->Frame();
    }
}

void BackendTest::RunUntilAnswered() {
    RunUntil([] { return RequestsInFlight() == 0; });
}

}  // namespace support
