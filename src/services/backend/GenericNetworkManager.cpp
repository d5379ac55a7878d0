#include "services/backend/GenericNetworkManager.h"

#include "services/sdk/QuillbexLog.h"

namespace vorrkal {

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
