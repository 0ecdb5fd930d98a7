#include "server/secrets.h"

#include <argon2.h>
#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace kestrane::backend {

void start_cryptography() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

namespace {

constexpr std::size_t kSaltBytes = 16;  // as in the hashes that the server has always stored
constexpr std::size_t kHashBytes = 32;

}  // namespace

// The hashes are Argon2id in the usual encoded form ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), the form that
// the server has always stored. They are made with the Argon2 library rather than libsodium's, whose hash maps its
// memory afresh and lets it go each time: in one process, hashes on many threads then queue on the system's lock of
// the address space, and eight threads hashed only twice as fast as one.
std::string hash_password(std::string_view password, HashCost cost) {
    unsigned char salt[kSaltBytes];
    randombytes_buf(salt, sizeof salt);
    const auto kibibytes = static_cast<std::uint32_t>(cost.bytes / 1024);
    std::string encoded(argon2_encodedlen(cost.passes, kibibytes, 1, kSaltBytes, kHashBytes, Argon2_id), '\0');
    if (argon2id_hash_encoded(cost.passes, kibibytes, 1, password.data(), password.size(), salt, sizeof salt,
                              kHashBytes, encoded.data(), encoded.size()) != ARGON2_OK) {
        throw std::runtime_error("no memory to hash a password");
    }
    encoded.resize(encoded.find('\0'));
    return encoded;
}

bool password_matches(std::string_view password, const std::string& hash) {
    return !hash.empty() && argon2id_verify(hash.c_str(), password.data(), password.size()) == ARGON2_OK;
}

std::string new_token() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[2 * sizeof bytes + 1];
    return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

std::string hash_token(std::string_view token) {
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return hash;
}

bool same_secret(std::string_view a, std::string_view b) {
    return sodium_memcmp(hash_token(a).data(), hash_token(b).data(), crypto_generichash_BYTES) == 0;
}

}  // namespace kestrane::backend
