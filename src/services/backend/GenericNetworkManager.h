#pragma once

#include "engine/text/Json.h"
#include "services/backend/Backend.h"

namespace vorrkal {

/// The client's error text. An answer that the dispatch does not take (a status other than 200 and 201) has none of the
/// client's, so it gets one that names the status.
std::string ErrorTextOf(const HttpResponse& answer);

template <class T>
struct GenericResponse {
    /// Throws FormatError when the body is not a `T`.
    explicit GenericResponse(const HttpResponse& answer)
        : responseCode(answer.status),
          errorMessage(ErrorTextOf(answer)),
          isNetworkError(answer.outcome == HttpOutcome::ConnectionError),
          isHttpError(answer.outcome == HttpOutcome::ProtocolError) {
        if (!answer.body.empty()) data = FromJsonText<std::optional<T>>(answer.body);
    }

    int64_t responseCode;
    std::string errorMessage;
    bool isNetworkError;
    bool isHttpError;
    std::optional<T> data;  ///< Absent for an empty body.
};

using ErrorCallback = std::function<void(const std::string& message)>;

/// Sends one request, logs it, and calls at most one of the three, or `onError` when another fails. No retries.
Routine SendSdkRequest(HttpRequest request, HttpClient::Callback onSuccess, ErrorCallback onError,
                       HttpClient::Callback onFailedResponse);

/// The SDK's sender of signed JSON requests whose answer is a `T`.
template <class T>
struct GenericNetworkManager {
    /// The caller starts the routine. An HTTP error status goes to `onFailedResponse` alone, which may be empty; every
    /// other failure goes to `onError`. A time-out of 0 names none, and the HTTP client bounds it.
    static Routine PostWithResponseSocial(std::string url, std::optional<std::string> body,
                                          std::function<void(const GenericResponse<T>&)> onResponse,
                                          ErrorCallback onError, int timeoutSeconds, bool usePut = false,
                                          HttpClient::Callback onFailedResponse = {}) {
        HttpRequest request = Backend::SdkRequest(std::move(url), std::move(body), usePut);
        request.timeoutSeconds = float(std::max(timeoutSeconds, 0));
        const auto onSuccess = [onResponse](const HttpResponse& answer) { onResponse(GenericResponse<T>(answer)); };
        return SendSdkRequest(std::move(request), onSuccess, std::move(onError), std::move(onFailedResponse));
    }
};

}  // namespace vorrkal
