#pragma once

#include <string>
#include <typeinfo>

namespace vorrkal {

/// With its namespace: "vorrkal::EventBus".
std::string FullTypeName(const std::type_info& type);
/// Without: "EventBus".
std::string ShortTypeName(const std::type_info& type);

}  // namespace vorrkal
