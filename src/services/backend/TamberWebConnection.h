#pragma once

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class ResponseResult : uint8_t { Undefined, Success, Fail, InternalServerError, NotFound, BadRequest };

struct CheckNameResponse {
    bool allowed = false;

    void Fields(JsonFields& f) { f("allowed", allowed); }
};

/// Requests with a typed result. They wait for `Initialize`, and end with this component or with their owner.
class TamberWebConnection : public Component {
public:
    /// The record comes with Success and BadRequest, unless the body is empty. When the body does not parse, or the
    /// callback itself fails, it is called with Fail.
    template <class T>
    using Callback = std::function<void(ResponseResult, const std::optional<T>&)>;
    using FlagCallback = std::function<void(bool)>;

    /// Null before `Initialize`.
    static TamberWebConnection* Instance();
    void Initialize();

    /// Signed.
    template <class T, class Request>
    void PostRequest(Owner owner, std::string address, const Request& request, Callback<T> callback) {
        Post(owner, std::move(address), ToJsonText(request), Parsing<T>(std::move(callback)));
    }
    template <class T>
    void GetRequest(Owner owner, std::string address, Callback<T> callback) {
        Get(owner, std::move(address), Parsing<T>(std::move(callback)));
    }

    /// Fetches the page that the setting VORRKAL_CONNECTION_CHECK_URL names.
    void CheckInternetConnection(Owner owner, FlagCallback onAvailable);
    /// Asks the backend's name filter. Either callback may be empty.
    void CheckNameRequest(Owner owner, const std::string& userName, FlagCallback onAllowed,
                          FlagCallback onConnection = {});
    static void SendCheckNameRequest(Owner owner, const std::string& userName, Callback<CheckNameResponse> callback);

private:
    using BodyCallback = std::function<void(ResponseResult, std::string_view body)>;

    template <class T>
    static BodyCallback Parsing(Callback<T> callback) {
        return [callback = std::move(callback)](ResponseResult result, std::string_view body) {
            callback(result, body.empty() ? std::nullopt : FromJsonText<std::optional<T>>(body));
        };
    }
    void Post(Owner owner, std::string address, std::string body, BodyCallback callback);
    void Get(Owner owner, std::string address, BodyCallback callback);
    Routine RequestRoutine(Owner owner, HttpRequest request, BodyCallback callback, const char* errorSuffix);
    static Routine CheckConnection(Owner owner, FlagCallback onAvailable);

    bool isInitialized = false;
};

}  // namespace vorrkal
