#pragma once

#include "engine/net/HttpClient.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The publisher's backend, as the settings describe it.
struct Backend {
    static constexpr float kTimeoutSeconds = 10;

    static bool IsSet();
    /// `path` starts with a slash. With no backend set the result is no web address, so a request fails at once.
    static std::string Url(std::string_view path);

    /// A JSON request whose "Authorization" header signs the body with the game secret, and which names the game.
    static HttpRequest SignedRequest(std::string url, std::optional<std::string> body);
    /// The SDK's form of it, a PUT, a POST, or a GET without a body. It labels the plain body "gzip", as the backend
    /// expects.
    static HttpRequest SdkRequest(std::string url, std::optional<std::string> body, bool usePut = false);
};

}  // namespace vorrkal
