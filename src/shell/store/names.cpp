/*
 * Decides which names may become part of a path, and reduces typed text to a plain name. The
 * server check builds on the file name check and narrows its set of signs.
 */
#include "shell/store/names.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr std::size_t kLongestName = 10;
/// Leaves room for an extension within the 255 bytes that file systems allow.
constexpr std::size_t kLongestFileName = 200;

// Spelled out as ranges, so the answer does not depend on the locale.
bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_safe_server_name(std::string_view name) {
    const auto is_allowed = [](char c) { return is_letter_or_digit(c) || c == '_' || c == '='; };
    // The first check also refuses an empty name, which `all_of` alone would accept.
    return is_safe_file_name(name) && std::all_of(name.begin(), name.end(), is_allowed);
}

bool is_safe_file_name(std::string_view name) {
    if (name.empty() || name.size() > kLongestFileName || name == "." || name == "..") return false;
    // The bytes are compared as unsigned: where `char` is signed, the bytes of non-Latin letters
    // would be negative and count as control characters.
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

std::string filter_name(std::string_view text, Blanks blanks) {
    std::string name;
    // The cut comes before the filter, so dropped signs use up the length too: "a-b-c-d-e-f" gives
    // "abcde".
    for (const char c : text.substr(0, kLongestName)) {
        if (is_letter_or_digit(c)) name += c;
        if (c == ' ' && blanks == Blanks::as_underscores) name += '_';
    }
    return name;
}

}  // namespace kestrane
