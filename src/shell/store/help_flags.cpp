/*
 * Translates between a JSON object of zeros and ones and the members of `HelpFlags`, with one
 * table pairing each name with its member. Loading parses the file and then walks the table. If
 * the file holds no object, the flags asked for become pending, while an object that merely lacks
 * a name leaves that flag unknown. Saving walks the same table and leaves unknown flags out, so
 * the distinction survives a round trip.
 */
#include "shell/store/help_flags.h"

#include <algorithm>
#include <span>

#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane {
namespace {

constexpr std::string_view kFileName = "config_h.json";

struct NamedFlag {
    std::string_view name;
    HelpFlag flag;
};

// The order matters, because `count` takes flags from the top: a count of 10 covers `h_main` to
// `h_online`. A new flag belongs at the end, or existing counts would cover different flags.
constexpr NamedFlag kFlags[] = {
    {"h_main", &HelpFlags::h_main},
    {"h_game", &HelpFlags::h_game},
    {"h_career", &HelpFlags::h_career},
    {"h_sel_levels", &HelpFlags::h_sel_levels},
    {"h_customize", &HelpFlags::h_customize},
    {"h_customize_1", &HelpFlags::h_customize_1},
    {"h_editor", &HelpFlags::h_editor},
    {"h_editor_2", &HelpFlags::h_editor_2},
    {"h_editor_9", &HelpFlags::h_editor_9},
    {"h_online", &HelpFlags::h_online},
    {"h_online_1", &HelpFlags::h_online_1},
    {"h_online_2", &HelpFlags::h_online_2},
    {"h_online_3", &HelpFlags::h_online_3},
    {"h_score", &HelpFlags::h_score},
    {"h_b1", &HelpFlags::h_b1},
    {"h_b2", &HelpFlags::h_b2},
    {"h_b3", &HelpFlags::h_b3},
    {"h_b4", &HelpFlags::h_b4},
    {"h_control_4", &HelpFlags::h_control_4},
    {"h_control_5", &HelpFlags::h_control_5},
    {"h_control_6", &HelpFlags::h_control_6},
};
// A member left out of the table would be neither loaded nor saved, so the count has to grow
// together with the table.
static_assert(std::size(kFlags) == kHelpFlagCount);

// A number other than 0 or 1, such as 2, also reads as unknown.
Help help_from(const Json& value) {
    if (value.number() == 0.0) return Help::pending;
    return value.number() == 1.0 ? Help::seen : Help::unknown;
}

Json read_flags(const Folders& folders) {
    return Json::parse(read_file(folders.documents / kFileName, kLargestStateFile).value_or(""));
}

HelpFlags flags_from(const Json& json, std::size_t count) {
    HelpFlags flags;
    // The count is capped because `first` must not be asked for more elements than the span has.
    for (const auto& [name, flag] : std::span(kFlags).first(std::min(count, kHelpFlagCount))) {
        flags.*flag = json.is_object() ? help_from(json[name]) : Help::pending;
    }
    return flags;
}

}  // namespace

HelpFlags HelpFlags::load(const Folders& folders, std::size_t count) {
    return flags_from(read_flags(folders), count);
}

bool HelpFlags::is_stored(const Folders& folders) {
    return read_flags(folders).is_object();
}

HelpFlags HelpFlags::load_or_create(const Folders& folders, std::size_t count) {
    // The file is parsed once, so the flags returned and the decision to write rest on the same
    // content.
    const Json json = read_flags(folders);
    const HelpFlags flags = flags_from(json, count);
    // With a count of 10 the new file holds ten zeros. A later load of all 21 flags then finds an
    // object, and the other eleven read as unknown, not pending.
    if (!json.is_object()) flags.save(folders);
    return flags;
}

HelpFlags HelpFlags::all_seen() {
    HelpFlags flags;
    for (const NamedFlag& named : kFlags) flags.*named.flag = Help::seen;
    return flags;
}

bool HelpFlags::save(const Folders& folders) const {
    Json::Object members;
    for (const auto& [name, flag] : kFlags) {
        if (this->*flag != Help::unknown) members.emplace_back(name, this->*flag == Help::seen ? 1 : 0);
    }
    return write_file(folders.documents / kFileName, Json(members).dump());
}

}  // namespace kestrane
