/*
 * Computes a keyed SHA-256 digest with OpenSSL and spells it as hexadecimal text, throwing when
 * the digest cannot be made.
 */
#include "engine/net/Hmac.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    const char* keyBytes = key.empty() ? "" : key.data();  // A null key would mean "none given".
    const auto* messageBytes = reinterpret_cast<const unsigned char*>(message.data());
    if (!HMAC(EVP_sha256(), keyBytes, int(key.size()), messageBytes, message.size(), digest.data(), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    // Two digits for each byte, zero-padded: a byte of 10 becomes `0a`, which keeps the length at
    // 64.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
