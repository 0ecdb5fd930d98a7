// A player whose game server is a script.
#pragma once

#include <fmt/format.h>

#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::community {

class Scripted : public testing::Test {
protected:
    // The stub replaces the network only once the player has started. Tests script their replies
    // before enter(), which may already send requests.
    explicit Scripted(std::string device = "desktop") : player({.device = std::move(device)}) {
        player.start();
        server = &test::HttpStub::install(player->platform().network);
    }

    void enter(std::string_view scene) {
        player->scene(scene);
        player->frames(10);
    }

    test::Player player;
    // Points to the stub installed last; a test that installs another has to set it again.
    test::HttpStub* server;
};

}  // namespace kestrane::community
