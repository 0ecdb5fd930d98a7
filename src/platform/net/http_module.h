// The network library, with its secure transports and name look-ups, takes as long to load as SDL and OpenGL
// together, and held up the first frame. So it is used from a module of its own, which is loaded on a thread the first
// time that a request or a probe needs it.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/net/transport.h"

namespace kestrane {

/// What the module gives: see `make_http_transport`, `endpoint_of` and `Transport::can_connect`.
struct HttpModule {
    std::unique_ptr<Transport> (*make_transport)(std::string ca_file, HttpLimits limits);
    std::optional<Endpoint> (*endpoint_of)(const std::string& address);
    bool (*can_connect)(const Endpoint& endpoint, double timeout, std::stop_token stop);
};

/// The one function that the module makes known by name.
inline constexpr const char* kHttpModuleEntry = "kestrane_http_module";
using HttpModuleEntry = const HttpModule* (*)();

/// Keeps the module from loading until `load_http_module`: loading it beside the first frame slows that frame by
/// more than the module takes, as both map memory. The game's window holds it back until its second frame shows.
void hold_http_module();
/// Starts loading the module, once; returns at once.
void load_http_module();
/// Starts loading the module unless it is held back; returns at once.
void want_http_module();
/// Whether the module has been loaded, or has failed to load.
bool http_module_ready();
/// Waits for the module, and loads it if it is not held back, or if this thread holds it back. Null when it cannot
/// be loaded, which the console has been told.
const HttpModule* http_module();

}  // namespace kestrane
