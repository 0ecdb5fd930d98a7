// A player whose game talks to a scripted server.
#pragma once

#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::test {

/// The server answers nothing but its clock until it is told to; `server` is there after `start`.
class StubbedPlayer : public Player {
public:
    explicit StubbedPlayer(std::string device = "desktop", std::string locale = "en-US")
        : Player({.device = std::move(device),
                  .driver = {.locale = std::move(locale), .prepare = [this](Platform& host) { install(host); }}}) {}

    HttpStub* server = nullptr;

private:
    void install(Platform& platform) {
        server = &HttpStub::install(platform.network);
        server->answer("get_ver", "[1800000000,1]");
    }
};

}  // namespace kestrane::test
