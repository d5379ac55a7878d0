#include "services/backend/TamberWebConnection.h"

#include <fmt/format.h>

#include "foundation/Singleton.h"
#include "foundation/log/TamberLogger.h"
#include "services/backend/Backend.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

struct Verdict {
    ResponseResult result;
    bool passesBody;
    const char* logLine = nullptr;
    LogType logType = LogType::Warning;
};

Verdict Judge(const HttpResponse& answer) {
    using enum ResponseResult;
    if (answer.outcome == HttpOutcome::ConnectionError)
        return {Fail, false, "WebConnection: Network Error", LogType::Error};
    switch (answer.status) {
        case 200: return {Success, true};
        case 400: return {BadRequest, true, "WebConnection: BadRequest"};
        case 404: return {NotFound, false, "WebConnection: NotFound"};
        case 500: return {InternalServerError, false, "WebConnection: Internal Server Error"};
        default: return {Fail, false, "Web Connection Else State", LogType::Error};
    }
}

}  // namespace

TamberWebConnection* TamberWebConnection::Instance() { return InstanceSlot<TamberWebConnection>().Get(); }

void TamberWebConnection::Initialize() {
    InstanceSlot<TamberWebConnection>() = this;
    isInitialized = true;
}

void TamberWebConnection::Post(Owner owner, std::string address, std::string body, BodyCallback callback) {
    TamberLogger::SpecialLog(body, LogEnvironment::Development);
    StartRoutine(RequestRoutine(owner, Backend::SignedRequest(std::move(address), std::move(body)), std::move(callback),
                                " : line-221"));
}

void TamberWebConnection::Get(Owner owner, std::string address, BodyCallback callback) {
    const HttpRequest request{.url = std::move(address), .timeoutSeconds = Backend::kTimeoutSeconds};
    StartRoutine(RequestRoutine(owner, request, std::move(callback), " : line-147"));
}

Routine TamberWebConnection::RequestRoutine(Owner owner, HttpRequest request, BodyCallback callback,
                                            const char* errorSuffix) {
    while (!isInitialized) co_await NextFrame();
    HttpResponse answer;
    co_await Fetch(request, answer);
    if (!owner.IsAlive()) co_return;

    const Verdict verdict = Judge(answer);
    if (verdict.logLine) TamberLogger::Log(verdict.logLine, LogEnvironment::Development, verdict.logType);
    try {
        callback(verdict.result, verdict.passesBody ? answer.body : "");
    } catch (const std::exception& error) {
        callback(ResponseResult::Fail, "");
        TamberLogger::ErrorLog(fmt::format("Web Connection Error: {}{}", error.what(), errorSuffix),
                               LogEnvironment::Development);
    }
}

void TamberWebConnection::CheckInternetConnection(Owner owner, FlagCallback onAvailable) {
    StartRoutine(CheckConnection(owner, std::move(onAvailable)));
}

Routine TamberWebConnection::CheckConnection(Owner owner, FlagCallback onAvailable) {
    const HttpRequest request{.url = App().Setting("VORRKAL_CONNECTION_CHECK_URL")};
    HttpResponse answer;
    co_await Fetch(request, answer);
    const bool isAvailable =
        answer.outcome != HttpOutcome::ConnectionError && answer.outcome != HttpOutcome::ProtocolError;
    if (!isAvailable) TamberLogger::Log("CheckInternetConnection Network Error : line-45", LogEnvironment::Development);
    if (owner.IsAlive()) onAvailable(isAvailable);
}

void TamberWebConnection::CheckNameRequest(Owner owner, const std::string& userName, FlagCallback onAllowed,
                                           FlagCallback onConnection) {
    SendCheckNameRequest(owner, userName, [=](ResponseResult result, const std::optional<CheckNameResponse>& response) {
        // A success without a record throws here, and so comes back as Fail.
        const bool isAllowed = result == ResponseResult::Success && response.value().allowed;
        if (onAllowed) onAllowed(isAllowed);
        if (onConnection) onConnection(result != ResponseResult::Fail && result != ResponseResult::NotFound);
    });
}

void TamberWebConnection::SendCheckNameRequest(Owner owner, const std::string& userName,
                                               Callback<CheckNameResponse> callback) {
    const std::string language = QuillbexSDK::Utils::GetISOCODE(QuillbexSDK::Utils::SystemLanguage());
    const std::string record = Json::Object().Set("username", userName).Set("lang", language).Dump();
    TamberLogger::SpecialLog(record, LogEnvironment::Development);
    InstanceSlot<TamberWebConnection>()->PostRequest<CheckNameResponse>(
        owner, Backend::Url("/v2/user/pf"), Json::Object().Set("data", record), std::move(callback));
}

}  // namespace vorrkal
