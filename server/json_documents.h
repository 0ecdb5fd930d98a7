// The two kinds of JSON that the server reads. They share a file because the JSON library is slow to compile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane::backend {

struct SettingsFile {
    std::optional<std::string> removal_password;
    std::optional<int> minimum_build;
    std::optional<int> connections_per_address, request_seconds, sign_ups_per_hour, header_seconds, lowest_body_rate,
        body_mib_in_flight, body_mib_per_account;
    std::optional<int> sign_ins_per_minute, sign_ins_per_nick_per_minute, failed_sign_ins_per_minute;
    std::optional<int> database_connections, storage_mib_per_account, levels_per_day, levels_per_address_per_day,
        upload_mib_per_address, first_results_per_day, first_results_per_address_per_day;
};

/// Empty when the text is no object, or a known key has the wrong type.
std::optional<SettingsFile> parse_settings(std::string_view text);

/// Whether the text is an object of plain values and flat arrays that bears no other racer's name tag.
bool is_ghost_record(std::string_view text, std::string_view nick);

}  // namespace kestrane::backend
