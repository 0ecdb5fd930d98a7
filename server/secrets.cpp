#include "server/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace kestrane::backend {

void start_cryptography() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hash_password(std::string_view password, HashCost cost) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.passes, cost.bytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash;
}

bool password_matches(std::string_view password, const std::string& hash) {
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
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
