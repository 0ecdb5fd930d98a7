/*
 * Reads a level in the older layout, a plain sequence of numbers whose meaning depends on position
 * alone. Every entry therefore has to be consumed, even one that is dropped, or all that follow
 * would shift. Missing counts read as 0, so a text that ends early gives a shorter level.
 */
#include "variants/early_game/older_level.h"

namespace kestrane::variants::early {
namespace {

constexpr double kErasedX = 1;
constexpr double kNoFinishX = 20;

std::optional<Vec2> read_point(TextReader& reader) {
    const auto x = reader.read_number(), y = reader.read_number();
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

/// A count, then that many points, each perhaps with more to it.
template <class Take>
void read_list(TextReader& reader, Take take) {
    // take may read further numbers that belong to the point, before the next point is read.
    for (double left = reader.read_number().value_or(0); left >= 1; --left) {
        const auto point = read_point(reader);
        if (!point) return;
        take(*point);
    }
}

int vehicle_tag(const std::string& text) {
    const std::size_t tag = text.find('v');
    // Takes the two characters after the first "v", so "v12" gives 12; without a "v" the result is
    // 0.
    return tag == text.npos ? 0 : whole_number(parse_number(text.substr(tag + 1, 2))).value_or(0);
}

}  // namespace

std::vector<PlainLine> read_plain_lines(TextReader& reader, double count) {
    std::vector<PlainLine> lines;
    for (; count >= 1; --count) {
        const auto from = read_point(reader), to = read_point(reader);
        if (!from || !to) break;
        // An erased line is left out only after its four numbers have been read.
        if (from->x != kErasedX) lines.push_back({*from, *to});
    }
    return lines;
}

OlderLevel parse_older_level(const std::string& text, bool has_thresholds) {
    TextReader reader(text);
    const auto number = [&reader] { return reader.read_number().value_or(0); };
    OlderLevel level{.vehicle = vehicle_tag(text)};

    // The first number is skipped.
    number();
    // Braces evaluate from left to right, which keeps the thresholds in the text's order.
    if (has_thresholds) level.thresholds = {number(), number(), number()};
    const double track_count = number(), scenery_count = number();
    level.track = read_plain_lines(reader, track_count);
    level.scenery = read_plain_lines(reader, scenery_count);
    if (const auto finish = read_point(reader); finish && finish->x != kNoFinishX) level.finish = finish;
    read_plain_lines(reader, 1);  // The editor's camera.

    read_list(reader, [&](Vec2 at) { level.low_gravity.push_back(at); });
    read_list(reader, [&](Vec2 at) { level.normal_gravity.push_back(at); });
    read_list(reader, [&](Vec2 at) { level.boosts.push_back({at, number()}); });
    read_list(reader, [&](Vec2 at) { level.bombs.push_back(at); });
    return level;
}

}  // namespace kestrane::variants::early
