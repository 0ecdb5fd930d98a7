// A cursor over level text that reads numbers and lines. Private to the level reader.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrane::level_file {

/// The numbers among the blank-separated words of a text, in order; other words take no place.
/// A number too large to hold keeps its place, empty.
using Fields = std::array<std::optional<double>, 6>;
Fields numeric_fields(std::string_view text);

/// The number that a text consists of, white space aside.
std::optional<double> as_number(std::string_view text);

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    /// Skips white space and takes the longest number. Anything else is left for the next read.
    std::optional<double> number();
    /// Takes what is left of the current line, and its line end.
    std::string_view rest_of_line();

private:
    std::string_view rest_;
};

}  // namespace kestrane::level_file
