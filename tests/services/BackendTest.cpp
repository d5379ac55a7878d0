/*
 * Checks how requests are sent and how their answers are sorted, against a test server that gives
 * its scripted answers one after the other. The tests cover the game's web connection, the SDK's
 * sender and the retrying queue. Callbacks only note what they were given, and a test runs frames
 * until the answer is in before it compares. The order of the scripted answers therefore has to
 * match the order of the requests.
 */
#include "services/backend/GenericNetworkManager.h"
#include "services/backend/RequestQueue.h"
#include "services/backend/TamberWebConnection.h"
#include "services/sdk/SdkUtils.h"
#include "support/TestServer.h"

namespace vorrkal {
namespace {

using Answer = support::TestServer::Answer;
using testing::ElementsAre;
using enum ResponseResult;

class BackendTest : public support::BackendTest {
protected:
    // The connection comes back uninitialized, and a test has to call Initialize before anything
    // is sent.
    static TamberWebConnection& NewConnection() { return GameObject::Create("Web").Add<TamberWebConnection>(); }
    Lifetime owner;
};

TEST_F(BackendTest, AnswersAreSortedByStatusOnceTheConnectionIsInitialized) {
    const std::string record = R"({"allowed":true})";
    // The record is readable in all but the last answer, so a missing response comes from the
    // status and not from the body.
    server.On("/x", {{200, record}, {400, record}, {404, record}, {500, record}, {201, record}, {200, "rubbish"}});
    auto& connection = NewConnection();
    std::vector<std::pair<ResponseResult, bool>> results;
    const auto note = [&](ResponseResult result, const auto& response) {
        results.emplace_back(result, response.has_value());
    };
    connection.GetRequest<CheckNameResponse>(owner, server.Url() + "/x", note);
    RunFrames(2);
    // The request is kept until Initialize. It is not sent early and not lost, as the first result
    // shows.
    EXPECT_EQ(HttpClient::Instance().RequestsInFlight(), 0);
    connection.Initialize();
    RunUntil([&] { return !results.empty(); });
    // Five posts for the five answers left, as the request made before Initialize took the first.
    for (int i = 0; i < 5; ++i) {
        connection.PostRequest<CheckNameResponse>(owner, server.Url() + "/x", Json::Object().Set("é", i), note);
        RunUntilAnswered();
    }
    // A body is passed on for 200 and 400 alone. Even 201 counts as a failure, and so does a 200
    // that cannot be read.
    EXPECT_EQ(results, (decltype(results){{Success, true},
                                          {BadRequest, true},
                                          {NotFound, false},
                                          {InternalServerError, false},
                                          {Fail, false},
                                          {Fail, false}}));
}

TEST_F(BackendTest, TheNameCheckSendsItsRecordAsTextAndReportsBothFlags) {
    options.settings["LC_ALL"] = "he_IL.UTF-8";
    Restart();
    auto& connection = NewConnection();
    connection.Initialize();
    // The expected text has a digit for each of the two callbacks in the order they run. An error
    // of the server gives 01, while 404 and an empty answer give 00.
    const std::pair<Answer, std::string> cases[] = {
        {{200, R"({"allowed":true})"}, "11"}, {{500}, "01"}, {{404}, "00"}, {{200, ""}, "00"}};
    for (const auto& [answer, expected] : cases) {
        server.On("/v2/user/pf", {answer});
        std::string flags;
        const auto note = [&](bool flag) { flags += flag ? "1" : "0"; };
        connection.CheckNameRequest(owner, "Ann", note, note);
        RunUntilAnswered();
        EXPECT_EQ(flags, expected) << answer.status;
    }
    // The record is JSON packed as text inside another JSON object, hence the escaped quotes.
    // Hebrew goes out under its old code IW, not HE.
    EXPECT_EQ(server.Received("/v2/user/pf").at(0).body, R"({"data":"{\"username\":\"Ann\",\"lang\":\"IW\"}"})");
    EXPECT_EQ(QuillbexSDK::Utils::GetISOCODE(41), "EN");
}

TEST_F(BackendTest, TheSdkSenderCallsOneCallbackForEachOutcome) {
    server.On("/x", {{200, R"({"allowed":true})"}, {403}, {200, "rubbish"}});
    std::vector<std::string> calls;
    // The empty address at the end never reaches the server, so three answers serve four calls. It
    // ends in the error callback, like the unreadable answer.
    for (const std::string& url : {server.Url() + "/x", server.Url() + "/x", server.Url() + "/x", std::string()}) {
        StartRoutine(
            owner,
            GenericNetworkManager<CheckNameResponse>::PostWithResponseSocial(
                url, "{}", [&](const auto& response) { calls.push_back(response.data->allowed ? "allowed" : "?"); },
                [&](const auto&) { calls.push_back("error"); }, 5, true,
                [&](const HttpResponse& answer) { calls.push_back(std::to_string(answer.status)); }));
        RunUntilAnswered();
    }
    EXPECT_THAT(calls, ElementsAre("allowed", "403", "error", "error"));
    const auto sent = server.Received("/x").at(0);
    // The sender uses PUT despite its name and packs the body, which the test server hands back
    // unpacked.
    EXPECT_EQ(sent.method + sent.headers.at("Content-Encoding") + sent.body, "PUTgzip{}");
}

TEST_F(BackendTest, TheQueueRetriesAfterGrowingWaitsAndDropsWhatIsRefused) {
    // The first body takes 503, 503 and 200, the second is refused with 400, and the third gets
    // the last 200.
    server.On("/x", {{503}, {503}, {200}, {400}, {200}});
    RequestQueue queue;
    for (const char* body : {"1", "2", "3"}) queue.Add(Backend::SdkRequest(Backend::Url("/x"), body));
    for (const double pause : {2, 4}) {
        RunUntilAnswered();
        const double failedAt = Time::RealNow();
        RunUntil([] { return HttpClient::Instance().RequestsInFlight() > 0; });
        // The wait is measured from the failed answer to the next request in flight: 2 s at first,
        // then 4.
        EXPECT_NEAR(Time::RealNow() - failedAt, pause, 0.05);
    }
    RunUntilAnswered();
    std::string bodies;
    for (const auto& request : server.Received("/x")) bodies += request.body;
    // Three tries for the first body, one for the refused second, and then the third, so a refusal
    // does not hold up the queue.
    EXPECT_EQ(bodies, "11123");

    // An answer held back keeps the queue from emptying, so the count shows where it stops taking
    // more.
    server.On("/x", {{.isHeldBack = true}});
    for (int i = 0; i < 1000; ++i) queue.Add(Backend::SdkRequest(Backend::Url("/x"), "4"));
    EXPECT_EQ(queue.WaitingCount(), RequestQueue::kCapacity);
}

}  // namespace
}  // namespace vorrkal
