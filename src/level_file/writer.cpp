/*
 * Writes a Level as text in the order in which parse_level reads it; a change to the order here
 * needs the same change there. The overloads of put build on each other down to the one that
 * appends a single line. Coordinates are rounded to one decimal, so reading the text back gives
 * nearly, not exactly, the same level.
 */
#include <charconv>
#include <limits>

#include "level_file/level_file.h"

namespace kestrane {
namespace {

/// What the editor shows for a value that its file lacks.
constexpr Vec2 kDefaultMarker{50, 50};
constexpr LevelView kDefaultView{.origin = {-120, 150}};
constexpr int kDefaultVehicle = 1;

/// Unlike printf, this ignores the locale.
std::string format_number(double value, std::chars_format format, int precision) {
    // The largest double has 309 digits in fixed form. With sign and point that makes 311 of the
    // 324 characters, which leaves room for 13 decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 16];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr};
}

std::string fixed(double value, int decimals = 1) {
    return format_number(value, std::chars_format::fixed, decimals);
}

// Up to 14 significant digits without trailing zeros: 5 gives "5" and 0.25 gives "0.25".
std::string plain(double value) {
    return format_number(value, std::chars_format::general, 14);
}

std::string channels(Color color, int decimals) {
    return fixed(color.r, decimals) + ' ' + fixed(color.g, decimals) + ' ' + fixed(color.b, decimals);
}

class Writer {
public:
    // Moves the text out, so it has to be the last call on a writer.
    std::string take() { return std::move(text_); }

    void put(std::string_view line) { text_.append(line).push_back('\n'); }

    void put(Vec2 point) {
        put(fixed(point.x));
        put(fixed(point.y));
    }

    void put(const Placement& place) {
        put(place.position);
        put(fixed(place.rotation));
    }

    void put(const LevelPortal& portal) {
        put(portal.entry);
        // The reader looks only for the presence of a second number, so a portal of normal size
        // must not get a " 0".
        put(fixed(portal.exit.position.x) + (portal.small ? " 1" : ""));
        put(fixed(portal.exit.position.y));
        put(fixed(portal.exit.rotation));
    }

    void put(const LevelWay& way) {
        put(Placement{way.position, way.rotation});
        put(fixed(static_cast<int>(way.type)));
    }

    void put(const LevelView& view) {
        put(view.origin);
        // With one decimal a zoom of 0.04 would become "0.0", and the reader would reject the
        // view.
        put(plain(view.zoom.x));
        put(plain(view.zoom.y));
    }

    void put(const Thresholds& thresholds) {
        put(plain(thresholds.gold));
        put(plain(thresholds.silver));
        put(plain(thresholds.bronze));
    }

    int color_decimals = 2;

    void put(const LevelLine& line, Color default_color) {
        std::string head = fixed(line.start.x);
        // The rounded text is compared, so starts such as 0.96 and 1.04 are moved as well.
        if (head == "1.0") head = "1.1";  // readers skip a line that starts at x = 1
        // The colour is written even when the line has none, because the reader goes by position
        // and would take the thickness for red. Default scenery grey, 0.666, becomes "0.67" at two
        // decimals and reads back as a colour of the line's own.
        head += ' ' + channels(line.color.value_or(default_color), color_decimals) + ' ' + plain(line.thickness);
        // Readers take a radius above 0 for a round end, so a line without thickness still gives one.
        if (line.rounded) head += ' ' + plain(line.thickness > 0 ? line.thickness : 1);
        put(head);
        put(fixed(line.start.y));
        put(line.end);
    }

    template <class Entry>
    void put_block(const std::vector<Entry>& entries, const std::string& count_prefix = "") {
        // An empty block still writes its 0, since the reader knows blocks by their order.
        put(count_prefix + std::to_string(entries.size()));
        for (const Entry& entry : entries) put(entry);
    }

    void put_tags(const Level& level) {
        const int mode = static_cast<int>(level.mode.value_or(LevelMode::race));
        put("v " + std::to_string(level.vehicle.value_or(kDefaultVehicle)));
        // The reader finds these values by their distance from the "m": one blank, one digit of
        // mode, one blank, then the countdown.
        put("m " + std::to_string(mode) + ' ' + std::to_string(level.countdown.value_or(kShortestCountdown)));
        put("");
        put("f " + channels(level.background.value_or(kWhite), 3));
        // The version ends the text without a line end.
        text_ += 'd' + level.version;
    }

private:
    std::string text_;
};

}  // namespace

std::string format_level(const Level& level, LevelForm form, const LevelStyle& style) {
    const bool is_object = form == LevelForm::object;
    Writer out;
    // Has to be set before the lines are written. The background does not use it.
    out.color_decimals = style.color_decimals;

    if (!is_object) out.put("0");
    if (form == LevelForm::career) out.put(level.thresholds.value_or(Thresholds{}));
    out.put(std::to_string(level.track.size()));
    out.put(std::to_string(level.scenery.size()));
    if (is_object) out.put(level.anchor.value_or(kDefaultMarker));
    for (const LevelLine& line : level.track) out.put(line, kDefaultTrackColor);
    for (const LevelLine& line : level.scenery) out.put(line, kDefaultSceneryColor);
    if (!is_object) out.put(level.finish.value_or(Vec2{}));
    out.put(level.view.value_or(kDefaultView));

    out.put_block(level.low_gravity);
    out.put_block(level.normal_gravity);
    out.put_block(level.boosts);
    out.put_block(level.bombs);
    if (!is_object) out.put(level.start.value_or(kDefaultMarker));
    out.put_block(level.stars, "z ");
    out.put_block(level.checkpoints, "c ");
    out.put_block(level.gravity_changers);
    out.put_block(level.saws);
    // Mines, portals, ways and tags are left out here, so a level that has them loses them in this
    // style.
    if (style.ends_after_saws) return out.take();
    out.put_block(level.mines);
    out.put_block(level.portals);
    out.put_block(level.ways);

    out.put_tags(level);
    return out.take();
}

}  // namespace kestrane
