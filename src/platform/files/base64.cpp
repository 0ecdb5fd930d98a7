/*
 * Wraps libsodium's Base64 functions, which write into buffers sized beforehand.
 */
#include "platform/files/base64.h"

#include <sodium.h>

namespace kestrane {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

std::string base64_encode(std::string_view bytes) {
    // The length counts a terminating zero: 3 bytes need 4 characters and the zero, 5 in all.
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      kVariant);
    text.pop_back();  // The terminating zero.
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    // Decoding never lengthens a text, so its own size is room enough until the resize below.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // With no end pointer given, libsodium also fails when it stops before the end of the text.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          "\r\n", &size, nullptr, kVariant) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace kestrane
