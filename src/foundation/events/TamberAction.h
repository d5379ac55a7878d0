#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Engine.h"
#include "foundation/events/MethodId.h"
#include "foundation/log/TamberLogger.h"

namespace vorrkal {

/// A list of listeners in which one that fails is logged, and the rest still run.
///
///     onPanelChanged += {this, &Hud::Refresh, "Refresh"};
template <class... Args>
class TamberAction {
public:
    struct Listener {
        /// The name is only for the failure line.
        template <class Target>
        Listener(Target* target, void (Target::*method)(Args...), std::string name = "")
            : owner(target), id(target, method), name(std::move(name)), call(std::bind_front(method, target)) {}

        Owner owner;
        MethodId id;
        std::string name;
        std::function<void(Args...)> call;
    };

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    /// Removes the first entry for that method of that object.
    void Remove(const Listener& listener) {
        const auto found = std::ranges::find(listeners, listener.id, &Listener::id);
        if (found != listeners.end()) listeners.erase(found);
    }
    void Clear() { listeners.clear(); }
    void operator+=(Listener listener) { Add(std::move(listener)); }
    void operator-=(const Listener& listener) { Remove(listener); }

    /// A failure of `onInvokeComplete` itself reaches the caller.
    void Invoke(Args... args, const std::function<void()>& onInvokeComplete = {}) {
        for (const Listener& listener : std::vector(listeners)) {
            try {
                if (listener.owner.IsAlive()) listener.call(args...);
            } catch (const std::exception& error) {
                LogFailure(listener, error.what());
            } catch (...) {
                LogFailure(listener, "unknown exception");
            }
        }
        if (onInvokeComplete) onInvokeComplete();
    }

private:
    static void LogFailure(const Listener& listener, std::string_view message) {
        TamberLogger::ErrorLog("Error Method : " + listener.name + "() | " + std::string(message),
                               LogEnvironment::Production);
    }

    std::vector<Listener> listeners;
};

}  // namespace vorrkal
