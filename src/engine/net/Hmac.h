#pragma once

#include <string>
#include <string_view>

namespace engine {

/// HMAC-SHA256 of the bytes as they stand, as 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace engine
