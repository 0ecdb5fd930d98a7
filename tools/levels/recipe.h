// A world's recipe: its look, and a few lines for each of its levels. See docs/levels.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrane::levels {

/// One line of a recipe: a word and what follows it.
struct Command {
    std::string word;
    std::vector<std::string> args;
    int line = 0;

    double number(std::size_t index) const;
    double number(std::size_t index, double fallback) const;
    bool has(std::size_t index) const { return index < args.size(); }
};

struct LevelRecipe {
    std::string title;
    int line = 0;
    std::vector<Command> commands;
};

struct WorldRecipe {
    std::string file;
    int number = 0;
    std::string name;
    int tier = 1;
    /// The look and settings that every level starts from, in order.
    std::vector<Command> defaults;
    std::vector<LevelRecipe> levels;

    const LevelRecipe* level(const std::string& title) const;
};

/// Names the file and the line.
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, int line, const std::string& what);
};

WorldRecipe parse_recipe(const std::string& text, const std::string& file_name);
WorldRecipe read_recipe(const std::filesystem::path& file);

}  // namespace kestrane::levels
