/*
 * Builds the server's Config from the command line, the built resources and two settings files.
 * load_config parses the options first, so an unknown or missing one throws before any file is
 * read; it then finds the resources from the program's own path and takes the career's boards from
 * them. The settings files are applied last, each overwriting only the values it sets. The parsed
 * options are views into the caller's arguments, whose characters must stay alive until
 * load_config returns.
 */
#include "server/config.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>

#include "level_file/level_file.h"
#include "server/files.h"
#include "server/json_documents.h"

namespace kestrane::backend {
namespace {

namespace fs = std::filesystem;

using Options = std::map<std::string_view, std::string_view>;

/// Where the built resources keep the career's levels.
constexpr std::string_view kCareerFolder = "Game";

// Takes the arguments in pairs of name and value, without the program's name in front. An option
// given twice keeps its last value.
Options parse_options(const std::vector<std::string_view>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name != "--data" && name != "--database" && name != "--listen" && name != "--cert" && name != "--key") {
            throw std::invalid_argument(fmt::format("unknown option {}", name));
        }
        if (i + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", name));
        options[name] = arguments[i + 1];
    }
    if (!options.contains("--data")) throw std::invalid_argument("--data is missing");
    // Both counts are 0 or 1 in a map, so they differ exactly when one of the two options is given
    // alone.
    if (options.count("--cert") != options.count("--key")) throw std::invalid_argument("--cert and --key go together");
    return options;
}

// Splits at the last colon, since an IPv6 host has colons of its own: [::1]:8080 gives the host
// ::1 and the port 8080. With no colon the digits are empty, which from_chars reports as an error.
ListenOptions parse_address(std::string_view address) {
    const size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const std::string_view digits = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    // The 16-bit port makes from_chars fail on 65536 and above, and the check of the end refuses
    // trailing characters, as in 80x. Port 0 passes.
    if (host.empty() || error != std::errc{} || end != digits.end()) {
        throw std::invalid_argument(fmt::format("{} is not HOST:PORT", address));
    }
    return {.host = std::string(host), .port = port};
}

/// Beside the program's folder in a build, under share/ once installed.
fs::path resource_folder() {
    // The link is resolved to the program's real path, and the two steps up drop its name and then
    // its folder: /opt/k/bin/server gives /opt/k.
    const fs::path root = fs::canonical("/proc/self/exe").parent_path().parent_path();
    return fs::is_directory(root / "resources") ? root / "resources" : root / "share" / "kestrane";
}

// A missing file changes nothing, and a setting that the file leaves out keeps the value config
// already has, so calls can be layered.
void apply_settings(const fs::path& file, Config& config) {
    if (!fs::exists(file)) return;
    const auto settings = parse_settings(read_file(file));
    if (!settings) throw std::runtime_error(fmt::format("{} is malformed", file.string()));
    config.removal_password = settings->removal_password.value_or(config.removal_password);
    config.minimum_build = settings->minimum_build.value_or(config.minimum_build);
    // Each pair holds references, so the loop below writes straight into config.listen.
    const std::pair<const std::optional<int>&, unsigned&> listen_settings[] = {
        {settings->connections_per_address, config.listen.connections_per_address},
        {settings->request_seconds, config.listen.request_seconds},
        {settings->header_seconds, config.listen.header_seconds},
        {settings->lowest_body_rate, config.listen.lowest_body_rate},
        {settings->body_mib_in_flight, config.listen.body_mib_in_flight},
        {settings->body_mib_per_account, config.listen.body_mib_per_account}};
    for (const auto& [setting, value] : listen_settings) value = setting.value_or(static_cast<int>(value));
    config.sign_ups_per_hour = settings->sign_ups_per_hour.value_or(config.sign_ups_per_hour);
    config.sign_ins_per_minute = settings->sign_ins_per_minute.value_or(config.sign_ins_per_minute);
    config.sign_ins_per_nick_per_minute =
        settings->sign_ins_per_nick_per_minute.value_or(config.sign_ins_per_nick_per_minute);
    config.failed_sign_ins_per_minute =
        settings->failed_sign_ins_per_minute.value_or(config.failed_sign_ins_per_minute);
    config.database_connections = settings->database_connections.value_or(config.database_connections);
    config.levels_per_day = settings->levels_per_day.value_or(config.levels_per_day);
    config.levels_per_address_per_day =
        settings->levels_per_address_per_day.value_or(config.levels_per_address_per_day);
    config.first_results_per_day = settings->first_results_per_day.value_or(config.first_results_per_day);
    config.first_results_per_address_per_day =
        settings->first_results_per_address_per_day.value_or(config.first_results_per_address_per_day);
    // Widened to 64 bits before the shift from MiB to bytes, as 2048 << 20 would not fit a 32-bit
    // int. A setting of 32 gives 33554432.
    if (settings->storage_mib_per_account)
        config.storage_per_account = std::int64_t{*settings->storage_mib_per_account} << 20;
    if (settings->upload_mib_per_address)
        config.upload_per_address = std::int64_t{*settings->upload_mib_per_address} << 20;
}

}  // namespace

// Reads and parses every entry of the folder but the pictures, since the order of a board depends
// on the mode inside its level. A folder that does not exist gives no titles.
CareerTitles career_titles(const fs::path& folder) {
    CareerTitles titles;
    if (!fs::is_directory(folder)) return titles;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".jpg") continue;  // the pictures beside the levels
        std::string title = entry.path().filename().string();
        // A title is the whole file name with its spaces as underscores, so "Big Jump" becomes
        // "Big_Jump". Of two names that become equal this way, emplace keeps the first one met.
        std::replace(title.begin(), title.end(), ' ', '_');
        const bool trick = parse_level(read_file(entry.path())).mode == LevelMode::trick;
        titles.emplace(std::move(title), trick ? Order::descending : Order::ascending);
    }
    return titles;
}

UnixTime system_time() {
    return std::time(nullptr);
}

Config load_config(const std::vector<std::string_view>& arguments) {
    const Options options = parse_options(arguments);
    const fs::path resources = resource_folder();

    Config config{.data_folder = options.at("--data"),
                  .starter_folder = resources / "starter",
                  .career_titles = career_titles(resources / kCareerFolder)};
    if (options.contains("--database")) {
        config.database = options.at("--database");
        if (!config.database.starts_with("postgresql://") && !config.database.starts_with("postgres://")) {
            throw std::invalid_argument("--database takes a postgresql:// URI");
        }
    }
    // Replaces the whole of config.listen, so it has to come before the certificate, the key and
    // the settings are put there.
    if (options.contains("--listen")) config.listen = parse_address(options.at("--listen"));
    if (options.contains("--cert")) {
        config.listen.certificate = read_file(options.at("--cert"));
        config.listen.key = read_file(options.at("--key"));
        if (!config.listen.uses_tls()) throw std::runtime_error("the certificate file is empty");
    }
    apply_settings(resources / "kestrane.json", config);  // the game's defaults, so that the two agree
    // Applied second, so that the data folder's values win over the resources' ones, which in turn
    // win over the defaults in Config.
    apply_settings(config.data_folder / "server.json", config);
    return config;
}

}  // namespace kestrane::backend
