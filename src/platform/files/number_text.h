// Numbers as the game's files, requests and labels spell them, whatever the system's locale.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

/// The shortest text with at most 14 significant digits: "0.7", "100". Never in exponent form: a larger number is
/// spelled whole in all its digits, and one nearer 0 with at most 14 decimals, "0" at the least.
std::string format_number(double number);

/// Each number followed by a line end.
std::string number_lines(std::initializer_list<double> numbers);

/// The finite decimal number that is the whole text, white space around it aside.
std::optional<double> parse_number(std::string_view text);

/// The number as an `int` if it is whole and fits one.
std::optional<int> whole_number(std::optional<double> number);

/// Reads a text from the top, number by number or line by line.
class TextReader {
public:
    explicit TextReader(std::string text) : text_(std::move(text)) {}

    /// Skips white space, line ends included, and reads a number. A failed read consumes the white space only.
    std::optional<double> read_number();
    /// The rest of the current line without its line end ("\n" or "\r\n"); nothing at the end of the text.
    std::optional<std::string> read_line();

    bool at_end() const { return position_ == text_.size(); }

private:
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace kestrane
