/*
 * Loads and saves the rider's look as six lines: the colours, four part identifiers and the skin.
 * The custom colours and parts are stored even while a skin is chosen, and the skin number decides
 * at the time of use whether they show. Each line is checked by itself, so one damaged line does
 * not cost the others.
 */
#include "shell/store/rider_look.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

// Both the parser and the formatter follow this order, so changing it would swap the colours in
// stored files.
constexpr Color RiderColors::*kColorOrder[] = {
    &RiderColors::head_color, &RiderColors::body_color,  &RiderColors::leg_color,
    &RiderColors::arm_color,  &RiderColors::arm_color_b, &RiderColors::leg_color_b,
};

/// Older files call the plain body so.
constexpr std::string_view kOldPlainBody = "5";

RiderColors parse_colors(const std::string& line) {
    std::vector<double> channels;
    TextReader reader(line);
    while (const auto channel = reader.read_number()) channels.push_back(std::clamp(*channel, 0.0, 1.0));
    if (channels.size() < 2) return kStickmanColors;  // A file from before there were colours.

    // Six colours of three channels make 18 numbers. Missing ones become 0 and surplus ones are
    // cut, which keeps the indexing below in range. `arm_color`, at index 3, takes channels 9 to
    // 11.
    channels.resize(3 * std::size(kColorOrder));
    RiderColors colors;
    for (std::size_t i = 0; i < std::size(kColorOrder); ++i) {
        colors.*kColorOrder[i] = {channels[3 * i], channels[3 * i + 1], channels[3 * i + 2]};
    }
    return colors;
}

std::string format_colors(const RiderColors& colors) {
    std::string line;
    for (const auto member : kColorOrder) {
        const Color& color = colors.*member;
        for (const double channel : {color.r, color.g, color.b}) line += format_number(channel) + ' ';
    }
    // Removes the blank after the last channel.
    line.pop_back();
    return line;
}

}  // namespace

// Skin 4 gives "s4" for all four parts, and the stickman gives the plain ones. Only the custom
// look uses the stored identifiers.
RiderParts RiderLook::parts_in_effect() const {
    if (skin == kStickmanSkin) return {};
    if (skin != kCustomRiderSkin) {
        const std::string id = skin_part_id(skin);
        return {id, id, id, id};
    }
    RiderParts parts = custom;
    if (parts.body == kOldPlainBody) parts.body = RiderParts().body;
    return parts;
}

RiderColors RiderLook::ride_colors() const {
    return skin == kStickmanSkin ? kStickmanColors : colors;
}

// Differs from `ride_colors` only for numbered skins: skin 4 previews in `kSkinColors`, but its
// ride colours are the stored custom ones.
RiderColors RiderLook::preview_colors() const {
    return skin > kStickmanSkin ? kSkinColors : ride_colors();
}

Path RiderLook::path(const Folders& folders, LookCopy copy) {
    return folders.documents / (copy == LookCopy::try_on ? "customize_temp" : "customize_new");
}

RiderLook RiderLook::load(const Folders& folders, LookCopy copy) {
    RiderLook look;
    TextReader reader(read_file(path(folders, copy), kLargestStateFile).value_or(""));
    if (const auto line = reader.read_line()) look.colors = parse_colors(*line);
    // The order is that of the lines in `save`. A bad identifier still uses up its line, so the
    // parts after it keep their places.
    for (std::string* part : {&look.custom.head, &look.custom.body, &look.custom.hands, &look.custom.legs}) {
        *part = part_id_or(reader.read_line(), *part);
    }
    const int skin = whole_number(parse_number(reader.read_line().value_or(""))).value_or(kCustomRiderSkin);
    // A number outside the range, such as 29, leaves the custom look in place.
    if (skin >= kStickmanSkin && skin <= kRiderSkinCount) look.skin = skin;
    return look;
}

bool RiderLook::save(const Folders& folders, LookCopy copy) const {
    return write_file(path(folders, copy), fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n", format_colors(colors), custom.head,
                                                       custom.body, custom.hands, custom.legs, skin));
}

}  // namespace kestrane
