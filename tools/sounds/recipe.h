// Reads a recipe file into blocks of lines. What the lines mean is for the other files; see docs/sounds.md.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrane::synth {

/// A mistake in a recipe; the message begins with its file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plain words, and settings written `name=value`.
class Line {
public:
    Line(const std::string& text, std::string place);

    const std::vector<std::string>& words() const { return words_; }
    const std::string& word(std::size_t index) const;
    const std::map<std::string, std::string>& settings() const { return settings_; }

    std::optional<std::string> text(const std::string& name) const;
    std::optional<double> number(const std::string& name) const;
    double number(const std::string& name, double fallback) const { return number(name).value_or(fallback); }
    /// Like `number`, but the setting must be there.
    double required(const std::string& name) const;
    /// `text` as a number, or as the frequency of a note such as "F#4".
    double to_number(const std::string& text) const;

    /// Fails on a setting that nobody has asked for, which is how a misspelt one is caught.
    void reject_unread_settings() const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string place_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> settings_;
    mutable std::set<std::string> read_;
};

/// A line at the margin and the indented lines under it.
struct Block {
    Line head;
    std::vector<Line> lines;
};

/// `path` names the text in errors, and is where `include` looks from.
std::vector<Block> parse_recipe(const std::string& text, const std::filesystem::path& path);
std::vector<Block> read_recipe(const std::filesystem::path& path);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace kestrane::synth
