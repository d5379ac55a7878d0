#include "foundation/events/ServiceLocator.h"

#include "engine/core/Application.h"
#include "foundation/events/EventBus.h"
#include "foundation/util/TypeName.h"

namespace vorrkal {

ServiceLocator& ServiceLocator::Instance() { return App().Service<ServiceLocator>(); }

void ServiceLocator::Add(const std::type_info& type, std::shared_ptr<IGameService> service) {
    if (services.emplace(type, service).second) {
        service->Initialize();
    } else {
        log::Error("Service " + FullTypeName(type) + " is already registered.");
    }
}

IGameService& ServiceLocator::Find(const std::type_info& type) const {
    const auto found = services.find(type);
    // The name runs into "not registered" with no blank, as the message has always read: whoever matches it keeps
    // working.
    if (found == services.end()) throw std::logic_error(ShortTypeName(type) + "not registered");
    return *found->second;
}

void ServiceLocator::Remove(const std::type_info& type) {
    if (services.erase(type) == 0) log::Error("Service " + FullTypeName(type) + " is not registered.");
}

void Container::Initialize() { ServiceLocator::Instance().Register(std::make_shared<EventBus>()); }

}  // namespace vorrkal
