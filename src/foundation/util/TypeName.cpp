/*
 * Turns mangled type names into readable ones with the C++ ABI's demangler, and cuts the short
 * form from the full one.
 */
#include "foundation/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vorrkal {

std::string FullTypeName(const std::type_info& type) {
    // The demangler returns a malloc buffer, which free must release, or null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace vorrkal
