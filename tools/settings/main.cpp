// Prints the game server's base address as shipped and as the player's settings choose it, a line each, so that
// `./play` reads the settings through the game's own reader and starts a server of its own only when they agree.
#include <cstdio>

#include "platform/files/settings.h"
#include "platform/window/window.h"

int main() {
    using namespace kestrane;
    const Path resources = find_resources();
    const Settings shipped = shipped_settings(resources);
    const Settings chosen = load_settings({.resources = resources, .documents = find_documents("Brenvik", "Kestrane")});
    std::printf("%s\n%s\n", shipped.server.c_str(), chosen.server.c_str());
    return 0;
}
