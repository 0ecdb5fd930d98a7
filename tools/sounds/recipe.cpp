/*
 * Splits a recipe into lines, and these into plain words and named settings, then gathers them
 * into blocks. An include reads another file through the same path and puts its blocks in its
 * place. A line remembers which settings were asked for, so the check for unread ones must come
 * after everything that reads the line. Mistakes are thrown as errors that carry the line's place.
 */
#include "sounds/recipe.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "sounds/harmony.h"

namespace kestrane::synth {

Line::Line(const std::string& text, std::string place) : place_(std::move(place)) {
    std::istringstream stream(text);
    // A comment begins with a word of its own, since "#" is also the sharp of a note.
    for (std::string word; stream >> word && word.front() != '#';) {
        // Only the first "=" divides, so a value may contain more of them.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words_.push_back(word);
        } else if (!settings_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            fail("\"" + word + "\" repeats a setting");
        }
    }
}

const std::string& Line::word(std::size_t index) const {
    if (index >= words_.size()) fail("a word is missing");
    return words_[index];
}

std::optional<std::string> Line::text(const std::string& name) const {
    const auto found = settings_.find(name);
    if (found == settings_.end()) return std::nullopt;
    // Noted even in a const line, which is why `read_` is mutable.
    read_.insert(name);
    return found->second;
}

std::optional<double> Line::number(const std::string& name) const {
    const auto value = text(name);
    return value ? std::optional(to_number(*value)) : std::nullopt;
}

double Line::required(const std::string& name) const {
    const auto value = number(name);
    if (!value) fail("\"" + name + "\" is missing");
    return *value;
}

double Line::to_number(const std::string& text) const {
    // Notes are tried first, so any setting that takes a number also takes a note's name.
    if (const auto key = parse_note(text)) return frequency_of(*key);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "3x" is refused, not read as 3.
    if (result.ec != std::errc() || result.ptr != end) fail("\"" + text + "\" is not a number");
    return value;
}

void Line::reject_unread_settings() const {
    for (const auto& [name, value] : settings_) {
        if (!read_.contains(name)) fail("\"" + name + "\" means nothing here");
    }
}

void Line::fail(const std::string& reason) const {
    throw RecipeError(place_ + ": " + reason);
}

std::vector<Block> parse_recipe(const std::string& text, const std::filesystem::path& path) {
    std::vector<Block> blocks;
    int number = 0;
    for (const std::string& row : split(text, '\n')) {
        // Counted before blank rows are skipped, so that errors give the line number in the file.
        Line line(row, path.string() + ":" + std::to_string(++number));
        if (line.words().empty() && line.settings().empty()) continue;
        // The row has at least one character here, since blank ones were skipped. Only a space
        // counts as an indent, not a tab.
        if (row.front() == ' ') {
            if (blocks.empty()) line.fail("an indented line belongs under a patch, a sound or a song");
            blocks.back().lines.push_back(std::move(line));
        } else if (line.word(0) == "include") {
            // The path is taken from the folder of the including file, not from where the program
            // runs.
            for (Block& block : read_recipe(path.parent_path() / line.word(1))) blocks.push_back(std::move(block));
        } else {
            blocks.push_back({.head = std::move(line)});
        }
    }
    return blocks;
}

std::vector<Block> read_recipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw RecipeError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parse_recipe(text.str(), path);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // An empty piece in the middle is kept but not one at the end: "a,,b" gives three pieces and
    // "a,b," two. Empty text gives none.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace kestrane::synth
