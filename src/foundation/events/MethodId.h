#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace vorrkal {

/// Tells listeners apart: equal for the same method of the same object.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    MethodId(const void* object, Method method) : object(object) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }
    bool operator==(const MethodId&) const = default;

private:
    const void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

}  // namespace vorrkal
