// One player's blocking connection to a game server, through the game's own HTTP layer. It keeps its cookie.
#pragma once

#include <memory>
#include <string>

#include "level_file/level.h"
#include "level_file/level_key.h"
#include "platform/net/transport.h"

namespace kestrane::test {

inline const std::string kTestPassword = "secret";

/// A level that any vehicle finishes in a few seconds: flat ground, the start at x 100 and the finish at x 700.
Level flat_level(int vehicle = 1);

/// The same with scenery enough to come close to the largest text that the server takes, 2 MiB.
Level almost_largest_level();

/// A real JPEG of 400 by 240 pixels, all grey.
std::string grey_picture();

class TestClient {
public:
    explicit TestClient(std::string base_address);

    /// Sends to another server from now on, with the same cookie.
    void move_to(std::string base_address) { base_address_ = std::move(base_address); }

    /// Paths follow the base address: "scr/get_died.php?".
    HttpReply get(const std::string& path);
    HttpReply post(const std::string& path, std::string body = "");
    HttpReply send(const HttpRequest& request);
    /// Posts again, a few times, while the server answers 503 and so asks to be asked again, as it does when all its
    /// database connections stay busy for a moment (under the sanitizers, say).
    HttpReply post_until_served(const std::string& path, const std::string& body = "");

    /// Registers and signs in. These two throw when the server refuses, other than for a moment.
    void sign_up(const std::string& nick, const std::string& password = kTestPassword);
    /// Publishes with a grey picture, as the player who signed up.
    LevelKey publish(const std::string& name, const Level& level = flat_level());

private:
    void post_or_throw(const std::string& path, std::string body = "");

    std::string base_address_, nick_;
    std::unique_ptr<Transport> transport_;
    TransferId last_id_ = 0;
};

}  // namespace kestrane::test
