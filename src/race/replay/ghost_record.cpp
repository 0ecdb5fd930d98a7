/*
 * Turns a racer's run into one flat JSON text and back. The look sits under short keys, with the
 * samples beside it under their numbers. `encode_ghost` and `read_look` walk the same two key
 * tables, so a colour or part is written and read under one name. `decode_ghost` bounds the text
 * before parsing it, collects the trace with `samples_of`, reads the look if there is one, and
 * checks the vehicle last, once the look has set it.
 */
#include "race/replay/ghost_record.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/files/json.h"
#include "platform/files/number_text.h"
#include "platform/physics/shapes.h"

namespace kestrane::race {
namespace {

// A colour key missing from a record's look reads as black, so renaming one changes how existing
// records appear.
constexpr std::pair<const char*, Color RiderColors::*> kColorKeys[] = {
    {"c_c_h", &RiderColors::head_color}, {"c_c_b", &RiderColors::body_color},   {"c_c_l", &RiderColors::leg_color},
    {"c_c_a", &RiderColors::arm_color},  {"c_c_lb", &RiderColors::leg_color_b}, {"c_c_ab", &RiderColors::arm_color_b},
};

constexpr std::pair<const char*, std::string RiderParts::*> kPartKeys[] = {
    {"c_h", &RiderParts::head}, {"c_t", &RiderParts::body}, {"c_ha", &RiderParts::hands}, {"c_le", &RiderParts::legs}};

/// Twice what a round can hold.
constexpr std::size_t kMostSamples = 1500;
/// Some four times what a record of the most samples takes: a larger text is no record, and is not read.
constexpr std::size_t kLargestRecord = 256 << 10;

// Gives two cells, or four with a front wheel, rounded to whole units: (12.6, 40.2) alone becomes
// "13", "40". The count tells `samples_of` whether a wheel was meant.
Json encode(const GhostSample& sample) {
    Json::Array cells;
    for (const std::optional<Vec2>& point : {std::optional(sample.position), sample.front_wheel}) {
        if (point) cells.insert(cells.end(), {fmt::format("{:.0f}", point->x), fmt::format("{:.0f}", point->y)});
    }
    return cells;
}

std::optional<Vec2> point_in(const Json& cells, std::size_t at) {
    const auto x = cells[at].as_number(), y = cells[at + 1].as_number();
    return x && y && physics::within_world({*x, *y}) ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

/// The sample that a member's name numbers, spelt as the record spells it: "0", "1" and on.
std::optional<std::size_t> sample_number(std::string_view name) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The number must fill the whole name, which also passes over look keys such as "c_h". A
    // leading zero is refused, or "07" and "7" would claim the same slot.
    if (error != std::errc{} || end != name.data() + name.size() || (name.size() > 1 && name.front() == '0')) {
        return std::nullopt;
    }
    // Keeps the result a valid index into the slots of `samples_of`.
    return number < kMostSamples ? std::optional(number) : std::nullopt;
}

std::vector<GhostSample> samples_of(const Json& record) {
    // Found in one pass over the members: looked up by name, each sample would search all of them, and a record of
    // many would hold the frame up for long.
    static const Json kNone;
    // Each slot starts at an empty value, so a missing number reads as a bad sample. The pointers
    // reach into `record`, which outlives them.
    std::vector<const Json*> numbered(kMostSamples, &kNone);
    for (const auto& [name, cells] : record.members()) {
        if (const auto number = sample_number(name)) numbered[*number] = &cells;
    }
    std::vector<GhostSample> samples;
    while (samples.size() < kMostSamples) {
        const Json& cells = *numbered[samples.size()];
        const auto position = point_in(cells, 0), front_wheel = point_in(cells, 2);
        // Two cells mean no wheel; with any other count the wheel must be readable too.
        const bool is_sound = position && (front_wheel || cells.items().size() == 2);
        // The first sample is never played, so a record may do without it.
        if (!is_sound && !samples.empty()) break;
        // A trace is never empty: a bad first sample stands in at (0, 0). Samples 0, 1 and 3 give
        // two, as the gap ends the trace.
        samples.push_back({position.value_or(Vec2{}), front_wheel});
    }
    return samples;
}

int whole_in(const Json& cell, int fallback) {
    return whole_number(cell.as_number()).value_or(fallback);
}

void read_look(const Json& json, GhostRecord& record) {
    for (const auto& [key, color] : kColorKeys) {
        const auto channel = [&cells = json[key]](std::size_t i) {
            return std::clamp(cells[i].as_number().value_or(0), 0.0, 1.0);
        };
        record.rider.colors.*color = {channel(0), channel(1), channel(2)};
    }
    for (const auto& [key, part] : kPartKeys) record.rider.custom.*part = part_id_or(json[key].as_text(), "1");
    record.rider.skin = std::max(kCustomRiderSkin, whole_in(json["c_s"], kCustomRiderSkin));
    // A missing vehicle becomes 0, which `decode_ghost` then refuses.
    record.vehicle = {whole_in(json["v"], 0), part_id_or(json["r"].as_text(), "1"),
                      part_id_or(json["w"].as_text(), "1"), std::max(kCustomVehicleSkin, whole_in(json["v_s"], 1))};
}

}  // namespace

std::string encode_ghost(const GhostRecord& record) {
    Json::Object members{{"n", record.nick},          {"l", record.player_level},    {"p", record.standing},
                         {"c_s", record.rider.skin},  {"v", record.vehicle.vehicle}, {"r", record.vehicle.frame},
                         {"w", record.vehicle.wheel}, {"v_s", record.vehicle.skin}};
    const RiderColors colors = record.rider.ride_colors();
    for (const auto& [key, field] : kColorKeys) {
        members.emplace_back(key, Json::Array{(colors.*field).r, (colors.*field).g, (colors.*field).b});
    }
    for (const auto& [key, part] : kPartKeys) members.emplace_back(key, record.rider.custom.*part);
    // Numbers run from "0" without gaps, because decoding stops at the first one missing.
    for (int key = 0; const GhostSample& sample : record.samples)
        members.emplace_back(std::to_string(key++), encode(sample));
    return Json(std::move(members)).dump();
}

std::optional<GhostRecord> decode_ghost(const std::string& text) {
    if (text.size() > kLargestRecord) return std::nullopt;
    const Json json = Json::parse(text);
    if (!json.is_object()) return std::nullopt;
    GhostRecord record{.nick = json["n"].as_text().value_or(""),
                       .player_level = whole_in(json["l"], 0),
                       .standing = whole_in(json["p"], 0),
                       .samples = samples_of(json)};
    // The head colour marks a record that carries a look; without it the defaults of `GhostRecord`
    // stay.
    if (!json["c_c_h"].is_null()) read_look(json, record);
    // Checked after `read_look`, which takes the vehicle number from the text without a range.
    if (record.vehicle.vehicle < 1 || record.vehicle.vehicle > kVehicleCount) return std::nullopt;
    return record;
}

}  // namespace kestrane::race
