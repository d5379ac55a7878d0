#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

/// Names and values, in the order they are sent or were received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;  ///< http or https. Anything else, also none, ends as a connection error in the next frame.
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<std::string> body;
    /// Of the machine's own clock, for the whole request, so that an answer dripping in ends too. 0 (or less) for the
    /// client's `defaultTimeoutSeconds`: no request waits for ever.
    float timeoutSeconds = 0;
};

enum class HttpOutcome {
    Success,
    ConnectionError,      ///< No complete answer came, which includes a time-out.
    ProtocolError,        ///< The status is 400 or above.
    DataProcessingError,  ///< The body could not be decoded, or is too large to hold.
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;  ///< Empty on success; a redirect, which counts as one, names itself here.

    /// The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Requests that never block a frame or the exit. TLS peers are verified, and redirects are not followed.
///
///     HttpClient::Instance().Send(this, {.url = url, .timeoutSeconds = 10}, [this](const HttpResponse& answer) {...});
class HttpClient : public Object {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& Instance();
    HttpClient();
    ~HttpClient() override;

    /// `onAnswer` runs in a later frame. When the owner is destroyed first, the request is abandoned.
    void Send(Owner owner, const HttpRequest& request, Callback onAnswer);
    int RequestsInFlight() const { return int(transfers.size()); }

    /// The bound of a request that names no time-out of its own: long enough for any answer that is coming, short
    /// enough that a caller of a server that never answers is told so. Tests shorten it.
    float defaultTimeoutSeconds = 60;

private:
    struct Transfer;

    void Poll();
    void MarkFinished();

    std::shared_ptr<void> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

/// For routines: `co_await Fetch(request, response)`. Stopping the routine abandons the request.
Routine Fetch(HttpRequest request, HttpResponse& response);

}  // namespace engine
