/*
 * Turns level text into a Level in one pass of a Scanner from front to back, followed by a search
 * of the text for lettered tags. The readers share the scanner's cursor, so the order of their
 * calls is the layout of the file. A reader gives an empty optional for an incomplete entry, which
 * ends a list or leaves a field empty, and the next reader goes on from where the cursor stopped.
 */
#include <algorithm>
#include <cmath>

#include "level_file/level_file.h"
#include "level_file/scanner.h"

namespace kestrane {
namespace {

using level_file::as_number;
using level_file::Fields;
using level_file::numeric_fields;
using level_file::Scanner;

/// A line entry with this start x is a hole in the list.
constexpr double kSkippedStartX = 1;

/// Where a tag's value stands, counted from the tag's letter.
struct TagField {
    char letter;
    size_t offset, width;
};

// In "v 2" these are the two characters " 2"; as_number ignores the blank.
constexpr TagField kVehicleField{'v', 1, 2};
constexpr TagField kModeField{'m', 1, 2};
// In "m 0 30" the mode stands at offset 2 and the countdown begins at offset 4, so one letter
// serves two fields.
constexpr TagField kCountdownField{'m', 4, 3};
constexpr TagField kBackgroundField{'f', 0, 21};
constexpr TagField kVersionField{'d', 1, 6};

std::optional<int> whole_between(std::optional<double> number, int lowest, int highest) {
    // The range is tested before the cast, which is undefined for a number that an int cannot
    // hold.
    if (!number || *number < lowest || *number > highest || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<Color> to_color(std::optional<double> r, std::optional<double> g, std::optional<double> b) {
    if (!r || !g || !b) return std::nullopt;
    // A channel outside the range is pulled in, so 1.2 counts as 1, while a missing one costs the
    // line its whole colour.
    return Color{std::clamp(*r, 0.0, 1.0), std::clamp(*g, 0.0, 1.0), std::clamp(*b, 0.0, 1.0)};
}

std::optional<Vec2> to_point(std::optional<double> x, std::optional<double> y) {
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<Vec2> read_point(Scanner& in) {
    // x has a statement of its own because the order in which a call's arguments are evaluated is
    // not fixed.
    const auto x = in.number();
    return to_point(x, in.number());
}

std::optional<Placement> read_placement(Scanner& in) {
    const auto position = read_point(in);
    const double rotation = in.number().value_or(0);
    if (!position) return std::nullopt;
    return Placement{*position, rotation};
}

/// The line after the one on which the last number stood.
Fields read_field_line(Scanner& in) {
    // A number read stops right behind its digits, so this drops the remainder of that line.
    // Called at the start of a line, it would lose that line.
    in.rest_of_line();
    return numeric_fields(in.rest_of_line());
}

std::optional<LevelLine> read_line(Scanner& in) {
    // The first line holds up to six numbers: "10.0 0.00 0.00 0.00 5 5" is start x, three colour
    // channels, thickness and radius. Numbers are told apart by position alone. Start y and the
    // end point follow it.
    const auto [start_x, red, green, blue, thickness, radius] = read_field_line(in);
    const auto start = to_point(start_x, in.number());
    const auto end = read_point(in);
    if (!start || !end) return std::nullopt;
    return LevelLine{.start = *start,
                     .end = *end,
                     .color = to_color(red, green, blue),
                     .thickness = thickness.value_or(kDefaultLineThickness),
                     .rounded = radius.value_or(0) > 0};
}

std::optional<LevelPortal> read_portal(Scanner& in) {
    const auto entry = read_placement(in);
    const Fields exit_line = read_field_line(in);
    const auto exit = to_point(exit_line[0], in.number());
    const double exit_rotation = in.number().value_or(0);
    if (!entry || !exit) return std::nullopt;
    // The mere presence of a second number on the exit's x line makes the portal small, even if it
    // is 0.
    return LevelPortal{.entry = *entry, .exit = {*exit, exit_rotation}, .small = exit_line[1].has_value()};
}

std::optional<LevelWay> read_way(Scanner& in) {
    const auto place = read_placement(in);
    // An unknown or missing type becomes go, so that the marker itself is kept.
    const int type = whole_between(in.number(), 0, static_cast<int>(WayType::back)).value_or(0);
    if (!place) return std::nullopt;
    return LevelWay{place->position, place->rotation, static_cast<WayType>(type)};
}

std::optional<LevelView> read_view(Scanner& in) {
    const auto origin = read_point(in);
    const auto zoom = read_point(in);
    // The four numbers are taken before this test, so a zoom of 0 empties the view without
    // shifting the blocks after it.
    if (!origin || !zoom || zoom->x <= 0 || zoom->y <= 0) return std::nullopt;
    return LevelView{*origin, *zoom};
}

std::optional<Thresholds> read_thresholds(Scanner& in) {
    const auto gold = in.number();
    const auto silver = in.number();
    const auto bronze = in.number();
    if (!gold || !silver || !bronze) return std::nullopt;
    return Thresholds{*gold, *silver, *bronze};
}

/// The count is only an upper bound: the list ends at its first unreadable entry.
template <class Entry>
std::vector<Entry> read_list(Scanner& in, std::optional<double> count, std::optional<Entry> read_entry(Scanner&)) {
    std::vector<Entry> entries;
    // Comparing as doubles avoids casting a huge or fractional count: 2.5 allows two entries, and
    // a missing count none. Nothing is reserved, so an absurd count costs no more than the entries
    // that are really there.
    while (static_cast<double>(entries.size() + 1) <= count.value_or(0)) {
        const auto entry = read_entry(in);
        if (!entry) break;
        entries.push_back(*entry);
    }
    return entries;
}

template <class Entry>
std::vector<Entry> read_block(Scanner& in, std::optional<Entry> read_entry(Scanner&)) {
    return read_list(in, in.number(), read_entry);
}

/// A block whose count stands behind a letter.
std::vector<Vec2> read_lettered_block(Scanner& in, char letter) {
    in.number();  // moves up to the letter, or takes a count that lacks it
    // For "z 3" the call above takes nothing and this line is "z 3". For a bare "0" the number is
    // already gone, no letter is found, and the cursor stands on the next block.
    const std::string_view line = in.rest_of_line();
    const size_t at = line.find(letter);
    if (at == std::string_view::npos) return {};
    return read_list(in, as_number(line.substr(at + 1)), read_point);
}

std::vector<LevelLine> read_lines(Scanner& in, std::optional<double> count) {
    std::vector<LevelLine> lines = read_list(in, count, read_line);
    // Holes are removed after the read because the count includes them: a count of 3 with one hole
    // gives two lines.
    std::erase_if(lines, [](const LevelLine& line) { return line.start.x == kSkippedStartX; });
    return lines;
}

std::string_view tag_text(std::string_view text, TagField field) {
    const size_t at = text.find(field.letter);
    // substr throws when its start lies past the end; a start equal to the size gives an empty
    // text.
    if (at == std::string_view::npos || at + field.offset > text.size()) return {};
    return text.substr(at + field.offset, field.width);
}

// Searches the whole text and not what the cursor has left, so tags are found even when a block
// before them broke off. The first occurrence of a letter is the one used.
void read_tags(std::string_view text, Level& level) {
    level.vehicle = whole_between(as_number(tag_text(text, kVehicleField)), 0, kLastVehicle);

    const auto mode = whole_between(as_number(tag_text(text, kModeField)), 0, static_cast<int>(LevelMode::no_vehicle));
    if (mode) level.mode = static_cast<LevelMode>(*mode);
    level.countdown = whole_between(as_number(tag_text(text, kCountdownField)), kShortestCountdown, kLongestCountdown);

    const Fields background = numeric_fields(tag_text(text, kBackgroundField));
    level.background = to_color(background[0], background[1], background[2]);

    const std::string_view version = tag_text(text, kVersionField);
    // Cuts off whatever follows a version shorter than the field, such as a line end.
    level.version = version.substr(0, version.find_first_not_of("0123456789."));
}

}  // namespace

Level parse_level(std::string_view text, LevelForm form) {
    const bool is_object = form == LevelForm::object;
    Scanner in(text);
    Level level;

    if (!is_object) in.number();  // the leading value means nothing
    if (form == LevelForm::career) level.thresholds = read_thresholds(in);
    // Both counts stand ahead of the anchor and the lines, so they are kept until their lists are
    // read.
    const auto track_count = in.number();
    const auto scenery_count = in.number();
    if (is_object) level.anchor = read_point(in);
    level.track = read_lines(in, track_count);
    level.scenery = read_lines(in, scenery_count);
    if (!is_object) level.finish = read_point(in);
    level.view = read_view(in);

    level.low_gravity = read_block(in, read_point);
    level.normal_gravity = read_block(in, read_point);
    level.boosts = read_block(in, read_placement);
    level.bombs = read_block(in, read_point);
    if (!is_object) level.start = read_point(in);
    level.stars = read_lettered_block(in, 'z');
    level.checkpoints = read_lettered_block(in, 'c');
    level.gravity_changers = read_block(in, read_placement);
    level.saws = read_block(in, read_placement);
    // When the text ends after the saws, this read and those below find no count and give empty
    // lists.
    level.mines = read_block(in, read_placement);
    level.portals = read_block(in, read_portal);
    level.ways = read_block(in, read_way);

    read_tags(text, level);
    return level;
}

bool reads_as_level(std::string_view text) {
    const auto is_text = [](char c) { return (c >= ' ' && c <= '~') || c == '\n' || c == '\r' || c == '\t'; };
    // all_of holds for an empty text, hence the separate test.
    if (text.empty() || !std::all_of(text.begin(), text.end(), is_text)) return false;
    const Level level = parse_level(text);
    return level.finish || !level.stars.empty();
}

std::optional<Thresholds> parse_thresholds(std::string_view career_text) {
    Scanner in(career_text);
    in.number();
    return read_thresholds(in);
}

}  // namespace kestrane
