/*
 * Reads the text of a recipe line by line into a WorldRecipe. The words world, tier and level are
 * handled here; any other word is kept unchecked as a Command with its line number, for later code
 * to interpret. Where a command lands depends on order: before the first level it joins the
 * world's defaults, after that the latest level. Faults of the recipe's structure are thrown as
 * RecipeError, those of a command's numbers as std::invalid_argument when they are asked for.
 */
#include "levels/recipe.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kestrane::levels {
namespace {

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The word must occur in the line, and its first occurrence counts. Spaces inside the rest are
// kept, and a carriage return at the end is cut, so files with Windows line ends read the same.
std::string rest_after(const std::string& line, const std::string& word) {
    std::string rest = line.substr(line.find(word) + word.size());
    const auto first = rest.find_first_not_of(" \t");
    const auto last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : rest.substr(first, last - first + 1);
}

}  // namespace

RecipeError::RecipeError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}

double Command::number(std::size_t index) const {
    if (!has(index)) throw std::invalid_argument(word + " needs a number in place " + std::to_string(index + 1));
    const std::string& text = args[index];
    double value = 0;
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading + is stepped over.
    const auto [stop, error] = std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), end, value);
    // Text left over is an error too: "12m" stops at the m and is refused.
    if (error != std::errc{} || stop != end) throw std::invalid_argument(word + ": \"" + text + "\" is not a number");
    return value;
}

double Command::number(std::size_t index, double fallback) const {
    // The fallback covers only a missing argument; a malformed one still throws.
    return has(index) ? number(index) : fallback;
}

const LevelRecipe* WorldRecipe::level(const std::string& title) const {
    for (const LevelRecipe& recipe : levels) {
        // Points into levels, so adding a level may leave the pointer dangling.
        if (recipe.title == title) return &recipe;
    }
    return nullptr;
}

WorldRecipe parse_recipe(const std::string& text, const std::string& file_name) {
    WorldRecipe world{.file = file_name};
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A # starts a comment anywhere in the line, so a title cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = words_of(line);
        if (words.empty()) continue;
        const std::string word = words[0];
        if (word == "world") {
            if (words.size() < 3) throw RecipeError(file_name, number, "world needs a number and a name");
            world.number = std::atoi(words[1].c_str());
            // For "world 2 Ice Caves" the inner call leaves "2 Ice Caves" and the outer one "Ice
            // Caves".
            world.name = rest_after(rest_after(line, "world"), words[1]);
        } else if (word == "tier") {
            if (words.size() != 2) throw RecipeError(file_name, number, "tier needs one number");
            world.tier = std::atoi(words[1].c_str());
        } else if (word == "level") {
            const std::string title = rest_after(line, "level");
            if (title.empty()) throw RecipeError(file_name, number, "level needs a title");
            // make_world names its files after the title, so a second one would overwrite the
            // first.
            if (world.level(title)) throw RecipeError(file_name, number, "a second level titled " + title);
            world.levels.push_back({title, number, {}});
        } else {
            Command command{word, {words.begin() + 1, words.end()}, number};
            (world.levels.empty() ? world.defaults : world.levels.back().commands).push_back(std::move(command));
        }
    }
    if (world.name.empty()) throw RecipeError(file_name, 1, "the recipe names no world");
    return world;
}

WorldRecipe read_recipe(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecipeError(file.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse_recipe(text.str(), file.filename().string());
}

}  // namespace kestrane::levels
