/*
 * Reads numbers and lines from a text through views into it, so the text must outlive them. The
 * work is done by leading_numeral, which reports a numeral's length apart from its value; its
 * callers differ in what they accept behind it.
 */
#include "level_file/scanner.h"

#include <algorithm>
#include <charconv>

namespace kestrane::level_file {
namespace {

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

void skip_spaces(std::string_view& text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
}

struct Numeral {
    size_t length = 0;            ///< 0 when the text does not start with one
    std::optional<double> value;  ///< empty when it is out of range
};

Numeral leading_numeral(std::string_view text) {
    // from_chars does not accept "+", so the sign is cut off here and applied at the end.
    const bool has_sign = text.starts_with('-') || text.starts_with('+');
    const std::string_view digits = text.substr(has_sign ? 1 : 0);
    // Without this test "inf" and "nan" would be numbers.
    if (digits.empty() || !(is_digit(digits.front()) || digits.front() == '.')) return {};

    double magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::invalid_argument) return {};
    const auto length = static_cast<size_t>(end - text.data());
    // "1e999" has no value but keeps its length, so that callers can step over it.
    if (error != std::errc{}) return {length, std::nullopt};
    return {length, text.front() == '-' ? -magnitude : magnitude};
}

}  // namespace

Fields numeric_fields(std::string_view text) {
    Fields fields;
    size_t count = 0;
    for (skip_spaces(text); !text.empty() && count < fields.size(); skip_spaces(text)) {
        const std::string_view word(text.begin(), std::find_if(text.begin(), text.end(), is_space));
        const Numeral numeral = leading_numeral(word);
        // The numeral has to fill the word: "5px" is dropped and the next number takes its place.
        if (numeral.length == word.size()) fields[count++] = numeral.value;
        text.remove_prefix(word.size());
    }
    return fields;
}

std::optional<double> as_number(std::string_view text) {
    skip_spaces(text);
    const Numeral numeral = leading_numeral(text);
    text.remove_prefix(numeral.length);
    skip_spaces(text);
    // " 30\n" gives 30, while "3 4" and an empty text give nothing.
    return text.empty() ? numeral.value : std::nullopt;
}

std::optional<double> Scanner::number() {
    skip_spaces(rest_);
    const Numeral numeral = leading_numeral(rest_);
    // Without a numeral the length is 0, so the cursor stays before the odd character and another
    // call gives empty again.
    rest_.remove_prefix(numeral.length);
    return numeral.value;
}

std::string_view Scanner::rest_of_line() {
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The last line may lack a line end, and size() + 1 would then pass the end of the text.
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    return line;
}

}  // namespace kestrane::level_file
