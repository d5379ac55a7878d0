#pragma once

#include <deque>

#include "engine/net/HttpClient.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Sends requests whose answers nobody waits for, one at a time and in order. While the backend cannot take one it is
/// tried again after growing waits; one that the backend refuses is dropped. What is left at the exit is lost.
class RequestQueue : public Object {
public:
    /// Beyond this many waiting requests, the oldest is dropped.
    static constexpr size_t kCapacity = 256;

    void Add(HttpRequest request);
    size_t WaitingCount() const { return waiting.size(); }

private:
    Routine SendAll();
    static Routine SendUntilSettled(HttpRequest request);

    std::deque<HttpRequest> waiting;
    RoutineHandle sending;
};

}  // namespace vorrkal
