#include "services/backend/RequestQueue.h"

#include <fmt/format.h>

#include "services/sdk/QuillbexLog.h"

namespace vorrkal {
namespace {

constexpr float kFirstRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 120;
/// After these, one request that the backend always fails on stops holding up the others.
constexpr int kMaxServerErrors = 8;

bool IsServerError(const HttpResponse& answer) {
    return answer.status >= 500 || answer.status == 408 || answer.status == 429;
}

}  // namespace

void RequestQueue::Add(HttpRequest request) {
    if (waiting.size() == kCapacity) waiting.pop_front();
    waiting.push_back(std::move(request));
    if (!sending.IsRunning()) sending = StartRoutine(this, SendAll());
}

Routine RequestQueue::SendAll() {
    while (!waiting.empty()) {
        Routine next = SendUntilSettled(std::move(waiting.front()));
        waiting.pop_front();
        co_await next;
    }
}

Routine RequestQueue::SendUntilSettled(HttpRequest request) {
    int serverErrors = 0;
    for (float pause = kFirstRetrySeconds;; pause = std::min(pause * 2, kLongestRetrySeconds)) {
        HttpResponse answer;
        co_await Fetch(request, answer);
        if (answer.outcome == HttpOutcome::Success) break;
        QuillbexLog::Log("WEB_REQUEST", fmt::format("{}: {}", request.url, answer.error));
        const bool isWorthRetrying =
            IsServerError(answer) ? ++serverErrors < kMaxServerErrors : answer.outcome == HttpOutcome::ConnectionError;
        if (!isWorthRetrying) break;
        co_await RealSeconds(pause);
    }
}

}  // namespace vorrkal
