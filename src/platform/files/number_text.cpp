/*
 * Converts between doubles and their plain decimal spelling. Whole-text parsing and the reader
 * share one helper that takes a number off the front of a view, so both accept the same spellings.
 * The reader keeps a position in its own copy of the text, and its two kinds of read can be mixed.
 */
#include "platform/files/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrane {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr int kMostDigits = 14;

void skip_white_space(std::string_view& text) {
    // With nothing but white space the search gives npos, and the minimum then empties the view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

/// Takes white space, and then a number if there is one, off the front of the text.
std::optional<double> take_number(std::string_view& text) {
    skip_white_space(text);
    // std::from_chars takes no leading plus, so it is stepped over here, but "+-5" must not pass
    // as -5.
    const bool has_plus = text.starts_with('+') && !text.starts_with("+-");
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + (has_plus ? 1 : 0), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

}  // namespace

std::string format_number(double number) {
    std::string text = fmt::format("{:.14g}", number + 0.0);  // adding 0 turns -0 into 0
    if (text.find('e') == std::string::npos) return text;
    // Past what 14 digits spell plainly: a large number is whole, and a tiny one is rounded to the 14th decimal.
    if (std::abs(number) >= 1) return fmt::format("{:.0f}", number);
    // 1.5e-7 becomes "0.00000015000000" and is trimmed to "0.00000015"; 1e-20 shrinks to "0." and
    // then to "0".
    text = fmt::format("{:.{}f}", number, kMostDigits);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string number_lines(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text += format_number(number) + '\n';
    return text;
}

std::optional<double> parse_number(std::string_view text) {
    const std::optional<double> number = take_number(text);
    skip_white_space(text);
    // "12 px" leaves "px" over and so gives nothing.
    return text.empty() ? number : std::nullopt;
}

std::optional<int> whole_number(std::optional<double> number) {
    // NaN differs from itself and fails here; infinity passes, but is stopped by the range check
    // below.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    if (std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> TextReader::read_number() {
    std::string_view rest = std::string_view(text_).substr(position_);
    const std::optional<double> number = take_number(rest);
    // Also moves on after a failed read, past the white space that was taken.
    position_ = text_.size() - rest.size();
    return number;
}

std::optional<std::string> TextReader::read_line() {
    if (at_end()) return std::nullopt;
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    std::string line = text_.substr(position_, end - position_);
    // The last line may lack a line end, so the step past it is capped at the text's size.
    position_ = std::min(end + 1, text_.size());
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

}  // namespace kestrane
