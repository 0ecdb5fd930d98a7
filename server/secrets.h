// Password hashes and sign-in tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane::backend {

/// Of Argon2id. A hash holds its own cost, so changing these leaves old accounts working.
struct HashCost {
    unsigned passes = 2;
    size_t bytes = 19 << 20;
};

inline constexpr HashCost kLowestHashCost{.passes = 1, .bytes = 8192};

/// Call before anything else here.
void start_cryptography();

std::string hash_password(std::string_view password, HashCost cost);
bool password_matches(std::string_view password, const std::string& hash);

/// 256 random bits, in hexadecimal.
std::string new_token();
/// What is stored in a token's place, so that a copy of the database signs nobody in.
std::string hash_token(std::string_view token);

/// Takes the same time wherever the two differ.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace kestrane::backend
