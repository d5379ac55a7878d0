/*
 * Runs the HTTP client against a local test server whose answers are set per path before each
 * request. Most tests wait for one response through a shared helper and then look at its outcome,
 * status and error text. The last one instead ends the owner while its request is pending.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Hmac.h"
#include "support/TestServer.h"

namespace {

using namespace engine;

TEST(Hmac, MatchesThePublishedVector) {
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

class HttpClientTest : public support::BackendTest {
protected:
    HttpResponse Ask(const HttpRequest& request) {
        HttpResponse response;
        // The routine is handed a local by reference, so it has to be finished before this method
        // returns.
        StartRoutine(Owner::None(), Fetch(request, response));
        RunUntilAnswered();
        return response;
    }
};

TEST_F(HttpClientTest, TellsTheFourOutcomesApart) {
    server.On("/ok", {{.body = "fine", .headers = {{"X-Mark", "1"}}}});
    server.On("/late", {{.isHeldBack = true}});
    server.On("/packed", {{.body = "not packed at all", .headers = {{"Content-Encoding", "gzip"}}}});

    // The line break inside the value must not start a second header on the wire.
    const HttpResponse ok = Ask({.url = server.Url() + "/ok", .headers = {{"Name", "a\r\nInjected: b"}}});
    EXPECT_EQ(ok.outcome, HttpOutcome::Success);
    EXPECT_EQ(ok.body, "fine");
    EXPECT_EQ(ok.Header("x-mark"), "1");
    EXPECT_FALSE(server.Received("/ok").at(0).headers.contains("Injected"));

    EXPECT_EQ(Ask({.url = server.Url() + "/missing"}).outcome, HttpOutcome::ProtocolError);
    EXPECT_EQ(Ask({.url = server.Url() + "/packed"}).outcome, HttpOutcome::DataProcessingError);
    // A timeout, a scheme that is not HTTP and an empty address share one outcome, each with an
    // error text.
    for (const std::string& url : {server.Url() + "/late", std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse failed = Ask({.url = url, .timeoutSeconds = 0.05f});
        EXPECT_EQ(failed.outcome, HttpOutcome::ConnectionError) << url;
        EXPECT_NE(failed.error, "") << url;
    }
    HttpClient::Instance().defaultTimeoutSeconds = 0.05f;
    // With no timeout in the request, the client's default applies. The missing first letter lets
    // either case match.
    EXPECT_THAT(Ask({.url = server.Url() + "/late"}).error, testing::HasSubstr("imeout"));  // It names none.
}

TEST_F(HttpClientTest, ARedirectIsNotFollowedAndSaysSo) {
    server.On("/moved", {{.status = 302, .headers = {{"Location", "/ok"}}}});
    const HttpResponse moved = Ask({.url = server.Url() + "/moved"});
    EXPECT_EQ(moved.outcome, HttpOutcome::Success);
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.error, "The server answered 302 (a redirect, which is not followed)");
    EXPECT_TRUE(server.Received("/ok").empty());
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwner) {
    server.On("/late", {{.isHeldBack = true}});
    Lifetime owner;
    HttpClient::Instance().Send(owner, {.url = server.Url() + "/late"}, [](auto&) { ADD_FAILURE(); });
    // Waiting until the server has the request makes sure that it is really in flight when the
    // owner ends.
    RunUntil([&] { return !server.Received("/late").empty(); });
    owner.Renew();
    RunFrames(1);
    EXPECT_EQ(HttpClient::Instance().RequestsInFlight(), 0);
}

}  // namespace
