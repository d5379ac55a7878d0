#include "services/backend/Backend.h"

#include "engine/core/Application.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

std::string BaseAddress() {
    std::string address = App().Setting("VORRKAL_BACKEND_URL");
    return address.erase(address.find_last_not_of('/') + 1);
}

}  // namespace

bool Backend::IsSet() { return !BaseAddress().empty(); }
std::string Backend::Url(std::string_view path) { return BaseAddress().append(path); }

HttpRequest Backend::SignedRequest(std::string url, std::optional<std::string> body) {
    const std::string signature =
        QuillbexSDK::Utils::SignString(body.value_or(""), App().Setting("VORRKAL_GAME_SECRET"));
    return {.url = std::move(url),
            .method = body ? "POST" : "GET",
            .headers = {{"Content-Type", "application/json"},
                        {"Authorization", signature},
                        {"GameID", App().Setting("VORRKAL_GAME_ID")}},
            .body = std::move(body),
            .timeoutSeconds = kTimeoutSeconds};
}

HttpRequest Backend::SdkRequest(std::string url, std::optional<std::string> body, bool usePut) {
    HttpRequest request = SignedRequest(std::move(url), std::move(body));
    request.headers.emplace(request.headers.begin() + 1, "Content-Encoding", "gzip");
    if (usePut) request.method = "PUT";
    return request;
}

}  // namespace vorrkal
