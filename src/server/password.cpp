/*
 * Makes account passwords and checks them against SHA-256 digests, so the ranking can compare a
 * password without keeping it.
 */
#include "server/password.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "server/error.h"

namespace quib::server {

std::string newPassword() {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) fail("no secure random numbers are to be had");
    // Every byte becomes two digits, the value 10 being "0a", so 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string hashPassword(std::string_view password) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    if (!SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), hash.data())) {
        fail("SHA-256 is not available");
    }
    return {hash.begin(), hash.end()};
}

bool passwordMatches(std::string_view password, std::string_view hash) {
    const std::string given = hashPassword(password);
    // The sizes go first, because the comparison reads `hash.size()` bytes from both sides.
    return given.size() == hash.size() && CRYPTO_memcmp(given.data(), hash.data(), hash.size()) == 0;
}

}  // namespace quib::server
