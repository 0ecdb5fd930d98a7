// The installation's settings: `kestrane.json` of the resources, overridden key by key by that of the documents.
#pragma once

#include <map>
#include <string>

#include "platform/files/device.h"
#include "platform/files/folders.h"

namespace kestrane {

struct Settings {
    std::string server;            ///< The game server's base address, ending in "/".
    std::string probe;             ///< "host:port" that tells whether we are online; empty for the game server's.
    double probe_timeout = 3;      ///< Seconds that a probe waits for its answer.
    std::string ca_file;           ///< Certificates to trust for HTTPS; empty for the system's.
    std::string user_agent;        ///< The token that the game server expects.
    std::string removal_password;  ///< Lets the game have levels removed from the server.
    std::string news_server;       ///< Base address of the news carousel and the older start-up, ending in "/".
    std::string store_id;          ///< The game's identifier in an application store.
    Device device = Device::desktop;
    std::map<std::string, std::string> links;  ///< Outbound addresses by name.

    const std::string& probe_address() const { return probe.empty() ? server : probe; }
    /// Empty when there is no such link.
    std::string link(const std::string& name) const;
};

/// A malformed file gives one line on the console and is ignored whole; a key that is not a setting is ignored with
/// a line of its own, and the file's other keys stand.
Settings load_settings(const Folders& folders);

/// The settings as shipped in the resource folder, before the player's own file.
Settings shipped_settings(const Path& resources);

}  // namespace kestrane
