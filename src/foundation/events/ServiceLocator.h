#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vorrkal {

class IGameService {
public:
    virtual ~IGameService() = default;
    /// Called once, when the service is registered.
    virtual void Initialize() = 0;
};

/// Services by the type they were registered under.
class ServiceLocator {
public:
    static ServiceLocator& Instance();

    /// A second service of one type is refused with an error line.
    template <class T>
    void Register(std::shared_ptr<T> service) {
        Add(typeid(T), std::move(service));
    }
    /// Throws when there is none.
    template <class T>
    T& Resolve() const {
        return static_cast<T&>(Find(typeid(T)));
    }
    template <class T>
    void Unregister() {
        Remove(typeid(T));
    }

private:
    void Add(const std::type_info& type, std::shared_ptr<IGameService> service);
    IGameService& Find(const std::type_info& type) const;
    void Remove(const std::type_info& type);

    std::unordered_map<std::type_index, std::shared_ptr<IGameService>> services;
};

struct Container {
    /// Registers the event bus. Call it once, before anything uses the bus.
    static void Initialize();
};

}  // namespace vorrkal
