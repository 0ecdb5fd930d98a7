#include "platform/files/settings.h"

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/result.h"
#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane {
namespace {

constexpr std::string_view kFileName = "kestrane.json";
constexpr double kLongestProbe = 600;  // Seconds.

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
    const double seconds = value.number().value_or(0);
    if (seconds <= 0 || seconds > kLongestProbe) return "must be a number of seconds above 0, at most 600";
    settings.probe_timeout = seconds;
    return std::nullopt;
}

Complaint set_links(Settings& settings, const Json& value) {
    if (!value.is_object()) return "must be an object";
    for (const auto& [name, address] : value.members()) {
        if (!address.text()) return "must hold only texts";
        settings.links[name] = *address.text();
    }
    return std::nullopt;
}

Complaint set(Settings& settings, std::string_view name, const Json& value) {
    for (const TextKey& key : kTextKeys) {
        if (key.name == name) return set_text(settings, key, value);
    }
    if (name == "device") return set_device(settings, value);
    if (name == "probe_timeout") return set_probe_timeout(settings, value);
    if (name == "links") return set_links(settings, value);
    return "is not a setting";
}

Result<Settings> overridden(Settings settings, const Path& file) {
    const Json json = Json::parse(read_file(file, kLargestStateFile).value_or(""));
    if (!json.is_object()) return Failure{fmt::format("Ignoring {}: it is not a JSON object", file.string())};
    for (const auto& [name, value] : json.members()) {
        if (const Complaint complaint = set(settings, name, value)) {
            return Failure{fmt::format("Ignoring {}: \"{}\" {}", file.string(), name, *complaint)};
        }
    }
    return settings;
}

}  // namespace

std::string Settings::link(const std::string& name) const {
    const auto found = links.find(name);
    return found == links.end() ? std::string() : found->second;
}

Settings load_settings(const Folders& folders) {
    const Result<Settings> shipped = overridden({}, folders.resources / kFileName);
    if (!shipped) console::fault(shipped.error().message);
    Settings defaults = shipped.value_or({});
    if (!file_exists(folders.documents / kFileName)) return defaults;

    const Result<Settings> own = overridden(defaults, folders.documents / kFileName);
    if (!own) console::print(own.error().message);
    return own.value_or(defaults);
}

}  // namespace kestrane
