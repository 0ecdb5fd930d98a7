// The one reader and the one writer of level text. See docs/level-file.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level_file/level.h"

namespace kestrane {

/// Never fails: any bytes give a level, at worst an empty one, in time proportional to their length.
Level parse_level(std::string_view text, LevelForm form = LevelForm::level);

/// Whether the text is a level that can be ridden: printable text, and a finish or a star. Any other bytes, such as
/// a web page, give an empty level, which this tells apart.
bool reads_as_level(std::string_view text);

/// Reads only the head of a career file.
std::optional<Thresholds> parse_thresholds(std::string_view career_text);

/// How much of the format a writer uses. The shorter layout rounds line colours to one decimal, ends after the
/// saws and gives its last line a line end; every reader reads both.
struct LevelStyle {
    int color_decimals = 2;
    bool ends_after_saws = false;

    friend bool operator==(const LevelStyle&, const LevelStyle&) = default;
};

inline constexpr LevelStyle kShortLevelStyle{.color_decimals = 1, .ends_after_saws = true};

/// The format has no way to leave a value out, so an empty one is written as the editor's default
/// (an empty finish as the origin).
std::string format_level(const Level& level, LevelForm form = LevelForm::level, const LevelStyle& style = {});

/// The template `add`: one flat line and a finish.
inline constexpr std::string_view kNewLevelTemplate = "0\n1\n0\n0\n100\n400\n100\n350\n50\n200\n194\n1\n1\n0\n0\n0\n";

/// The template `add_obj`: an anchor and a view.
inline constexpr std::string_view kNewObjectTemplate = "0\n0\n50\n50\n346\n181\n1\n1\n";

/// The template `add_obj` as the editor leaves it after holding a level.
inline constexpr std::string_view kNewObjectTemplateAfterLevel = "0\n0\n200\n50\n200\n200\n1\n1\n";

}  // namespace kestrane
