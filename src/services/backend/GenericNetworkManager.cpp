#include "services/backend/GenericNetworkManager.h"

#include <fmt/format.h>

#include "services/sdk/QuillbexLog.h"

namespace vorrkal {

std::string ErrorTextOf(const HttpResponse& answer) {
    if (!answer.error.empty() || answer.status == 200 || answer.status == 201) return answer.error;
    return fmt::format("The server answered {}{}", answer.status, answer.body.empty() ? " with an empty body" : "");
}

Routine SendSdkRequest(HttpRequest request, HttpClient::Callback onSuccess, ErrorCallback onError,
                       HttpClient::Callback onFailedResponse) {
    HttpResponse answer;
    co_await Fetch(request, answer);
    for (const std::string& line :
         {request.url, request.body.value_or(""), std::to_string(answer.status), answer.body}) {
        QuillbexLog::Log("WEB_REQUEST", line);
    }
    try {
        if (answer.outcome == HttpOutcome::Success) {
            onSuccess(answer);
        } else if (answer.outcome != HttpOutcome::ProtocolError) {
            if (onError) onError(answer.error);
        } else if (onFailedResponse) {
            onFailedResponse(answer);
        }
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
    }
}

}  // namespace vorrkal
