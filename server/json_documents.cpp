/*
 * Reads JSON without exceptions for bad syntax: text that does not parse becomes a discarded
 * value, which is no object, so the is_object check in each reader covers malformed text and a
 * wrong top-level type alike. parse_settings fills an optional for each known key present and
 * gives up at the first bad one; is_ghost_record only answers yes or no.
 */
#include "server/json_documents.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kestrane::backend {
namespace {

using nlohmann::json;

json parse(std::string_view text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Iterating a plain value visits the value itself, and null visits nothing, so both pass; [1, 2]
// passes too, and [1, [2]] does not.
bool is_flat(const json& value) {
    return std::all_of(value.begin(), value.end(), [](const json& element) { return element.is_primitive(); });
}

}  // namespace

std::optional<SettingsFile> parse_settings(std::string_view text) {
    const json document = parse(text);
    if (!document.is_object()) return std::nullopt;
    SettingsFile settings;
    if (const auto password = document.find("removal_password"); password != document.end()) {
        if (!password->is_string()) return std::nullopt;
        settings.removal_password = password->get<std::string>();
    }
    if (const auto build = document.find("minimum_build"); build != document.end()) {
        if (!build->is_number_integer()) return std::nullopt;
        settings.minimum_build = build->get<int>();
    }
    // Pairs each key with the address of its field, so that one loop checks them all; a new limit
    // needs a row here besides its field.
    const std::pair<const char*, std::optional<int>*> limits[] = {
        {"connections_per_address", &settings.connections_per_address},
        {"request_seconds", &settings.request_seconds},
        {"sign_ups_per_hour", &settings.sign_ups_per_hour},
        {"sign_ins_per_minute", &settings.sign_ins_per_minute},
        {"sign_ins_per_nick_per_minute", &settings.sign_ins_per_nick_per_minute},
        {"failed_sign_ins_per_minute", &settings.failed_sign_ins_per_minute},
        {"header_seconds", &settings.header_seconds},
        {"lowest_body_rate", &settings.lowest_body_rate},
        {"body_mib_in_flight", &settings.body_mib_in_flight},
        {"body_mib_per_account", &settings.body_mib_per_account},
        {"database_connections", &settings.database_connections},
        {"storage_mib_per_account", &settings.storage_mib_per_account},
        {"levels_per_day", &settings.levels_per_day},
        {"levels_per_address_per_day", &settings.levels_per_address_per_day},
        {"upload_mib_per_address", &settings.upload_mib_per_address},
        {"first_results_per_day", &settings.first_results_per_day},
        {"first_results_per_address_per_day", &settings.first_results_per_address_per_day}};
    for (const auto& [key, value] : limits) {
        const auto found = document.find(key);
        if (found == document.end()) continue;
        // A limit of 0, -5 or 1.5 rejects the whole file, not just that key. The type is tested
        // first because get<int> throws on a string.
        if (!found->is_number_integer() || found->get<int>() < 1) return std::nullopt;
        *value = found->get<int>();
    }
    return settings;
}

bool is_ghost_record(std::string_view text, std::string_view nick) {
    const json record = parse(text);
    if (!record.is_object() || !std::all_of(record.begin(), record.end(), is_flat)) return false;
    const auto name_tag = record.find("n");
    // A missing tag passes, and the type counts: for the nick "7", a tag of "7" passes and the
    // number 7 does not.
    return name_tag == record.end() || *name_tag == json(nick);
}

}  // namespace kestrane::backend
