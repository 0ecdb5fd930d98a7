/*
 * Builds the settings in layers: built-in defaults, then the file among the resources, then the
 * player's own file among the documents. Both files go through the same function, which works on a
 * copy and returns either the complete result or a failure. Each known key has a setter that
 * checks the value and answers with a complaint when it is wrong.
 */
#include "platform/files/settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/console.h"
#include "platform/core/result.h"
#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane {
namespace {

constexpr std::string_view kFileName = "kestrane.json";
constexpr double kLongestProbe = 600;  // Seconds.

// Ties a key to the member it fills, so that another plain text setting needs only a row in the
// table below.
struct TextKey {
    std::string_view name;
    std::string Settings::*field;
    bool is_base_address = false;
};

constexpr TextKey kTextKeys[] = {
    {"server", &Settings::server, true},   {"news_server", &Settings::news_server, true},
    {"probe", &Settings::probe},           {"ca_file", &Settings::ca_file},
    {"user_agent", &Settings::user_agent}, {"removal_password", &Settings::removal_password},
    {"store_id", &Settings::store_id},
};

/// What is wrong with a value; nothing when it was taken.
using Complaint = std::optional<std::string_view>;

Complaint set_text(Settings& settings, const TextKey& key, const Json& value) {
    std::optional<std::string> text = value.text();
    if (!text) return "must be a text";
    if (key.is_base_address) {
        if (!text->starts_with("http://") && !text->starts_with("https://")) return "must be an http(s) address";
        // Stored with a slash at the end whichever way the file spells it, so that a path can be
        // appended directly.
        if (!text->ends_with('/')) *text += '/';
    }
    settings.*key.field = *text;
    return std::nullopt;
}

Complaint set_device(Settings& settings, const Json& value) {
    const std::optional<Device> device = device_named(value.text().value_or(""));
    if (!device) return "must be desktop, phone, tablet, android or ios";
    settings.device = *device;
    return std::nullopt;
}

Complaint set_probe_timeout(Settings& settings, const Json& value) {
    // A value that is not a number becomes 0, which the range check refuses.
    const double seconds = value.number().value_or(0);
    if (seconds <= 0 || seconds > kLongestProbe) return "must be a number of seconds above 0, at most 600";
    settings.probe_timeout = seconds;
    return std::nullopt;
}

Complaint set_links(Settings& settings, const Json& value) {
    if (!value.is_object()) return "must be an object";
    for (const auto& [name, address] : value.members()) {
        if (!address.text()) return "must hold only texts";
        // Adds to the links of the layer below: a name given again replaces its address, and the
        // others stay.
        settings.links[name] = *address.text();
    }
    return std::nullopt;
}

// The keys that set() handles one by one. A name added here needs its own branch there, or it
// would be treated as links.
constexpr std::string_view kOtherKeys[] = {"device", "probe_timeout", "links"};

bool is_setting(std::string_view name) {
    return std::ranges::any_of(kTextKeys, [&](const TextKey& key) { return key.name == name; }) ||
           std::ranges::find(kOtherKeys, name) != std::end(kOtherKeys);
}

// Expects a name that is_setting() accepts, since whatever matches no earlier case is taken for
// links.
Complaint set(Settings& settings, std::string_view name, const Json& value) {
    for (const TextKey& key : kTextKeys) {
        if (key.name == name) return set_text(settings, key, value);
    }
    if (name == "device") return set_device(settings, value);
    if (name == "probe_timeout") return set_probe_timeout(settings, value);
    return set_links(settings, value);  // the one key left that is_setting() knows
}

/// A key that this build does not know, perhaps one of a later build's, is passed over with a line of its own; a known
/// key with a wrong value makes the whole file suspect.
Result<Settings> overridden(Settings settings, const Path& file) {
    const Json json = Json::parse(read_file(file, kLargestStateFile).value_or(""));
    // Text that does not parse comes back as null and fails here, as does valid JSON of another
    // kind, such as an array.
    if (!json.is_object()) return Failure{fmt::format("Ignoring {}: it is not a JSON object", file.string())};
    for (const auto& [name, value] : json.members()) {
        if (!is_setting(name)) {
            console::print(fmt::format("Ignoring \"{}\" in {}: it is not a setting", name, file.string()));
        } else if (const Complaint complaint = set(settings, name, value)) {
            // The keys taken so far were set on this function's own copy, so they vanish with it
            // and the caller's settings stay as they were.
            return Failure{fmt::format("Ignoring {}: \"{}\" {}", file.string(), name, *complaint)};
        }
    }
    return settings;
}

}  // namespace

std::string Settings::link(const std::string& name) const {
    const auto found = links.find(name);
    // An unknown name gives an empty text, not an error.
    return found == links.end() ? std::string() : found->second;
}

Settings shipped_settings(const Path& resources) {
    // Starts from the members' default values, which also remain in force if the file is refused.
    const Result<Settings> shipped = overridden({}, resources / kFileName);
    if (!shipped) console::fault(shipped.error().message);
    return shipped.value_or({});
}

Settings load_settings(const Folders& folders) {
    Settings defaults = shipped_settings(folders.resources);
    // Having no file of one's own is normal, so it is tested first and causes no message.
    if (!file_exists(folders.documents / kFileName)) return defaults;

    const Result<Settings> own = overridden(defaults, folders.documents / kFileName);
    if (!own) console::print(own.error().message);
    // One wrong value discards the player's whole file, not just that key: a good server beside a
    // probe_timeout of 900 is dropped too.
    return own.value_or(defaults);
}

}  // namespace kestrane
