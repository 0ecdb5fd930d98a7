/*
 * Keeps a view of what is left of the line, trimmed at both ends, and takes words off its front;
 * the text itself is not copied, so it must outlive the Words and the views it returns.
 */
#include "drive/words.h"

#include <stdexcept>

#include "platform/files/number_text.h"

namespace kestrane {
namespace {

// The "\r" is what std::getline leaves of a Windows line ending.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // For text of blanks alone the search gives npos; the minimum turns that into the whole
    // length, and npos + 1 below is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

// "type a#b # note" keeps "type a#b".
Words::Words(std::string_view line) : rest_(trimmed(line.substr(0, line.find(" #")))) {
    if (rest_.starts_with('#')) rest_ = {};
}

std::string_view Words::word() {
    if (empty()) throw std::invalid_argument("a word is missing");
    const std::string_view first = rest_.substr(0, rest_.find_first_of(kBlanks));
    // Trimming again keeps empty() true exactly when no word is left.
    rest_ = trimmed(rest_.substr(first.size()));
    return first;
}

std::string_view Words::rest() {
    // Unlike word(), accepts that nothing is left.
    return std::exchange(rest_, {});
}

double Words::number() {
    const std::string_view text = word();
    if (const auto value = parse_number(text)) return *value;
    throw std::invalid_argument("not a number: " + std::string(text));
}

int Words::count() {
    const auto value = whole_number(number());
    if (!value || *value < 0) throw std::invalid_argument("a whole number from 0 is needed");
    return *value;
}

Vec2 Words::point() {
    // Braces guarantee that x is read before y.
    return {number(), number()};
}

}  // namespace kestrane
