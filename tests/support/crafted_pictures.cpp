#include "tests/support/crafted_pictures.h"

#include <stdexcept>

namespace kestrane::test {
namespace {

std::string big_endian(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

}  // namespace

std::string jpeg_with_hidden_frame(std::string_view jpeg, int side) {
    using namespace std::string_literals;
    std::string body(jpeg.substr(2, jpeg.size() - 4));  // without its start and end markers
    size_t frame = body.find("\xFF\xC0");
    if (frame == std::string::npos) frame = body.find("\xFF\xC2");
    if (frame == std::string::npos) throw std::invalid_argument("no frame in the picture");
    body.replace(frame + 5, 4, big_endian(side) + big_endian(side));
    // Read from the fill byte, the next two bytes are the marker 0xFFE1 and the length 0xE110 of a segment that ends
    // at `decoy`.
    constexpr size_t decoy = 2 + 2 + 0xE110;
    constexpr int padding = 0x1000;
    std::string crafted = "\xFF\xD8\xFF\xFF\xE1"s + big_endian(padding) + std::string(padding - 2, '\0') + body;
    if (crafted.size() > decoy) throw std::invalid_argument("the picture is too large to hide a frame behind");
    crafted.resize(decoy, '\0');
    return crafted + "\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00"s +
           "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s + "\xFF\xD9"s;
}

}  // namespace kestrane::test
