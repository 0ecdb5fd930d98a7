// Sends a level and its picture to the game server, registers it there and takes the fee.
#pragma once

#include <memory>
#include <string>

#include "editor/level_file/level_key.h"
#include "platform/core/signal.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

/// Coins.
inline constexpr double kPublishingFee = 50;

struct Publication {
    LevelKey key;
    std::string level_text, picture;
};

/// Kept by the game, since a publishing goes on after the editor has been left.
class Publisher {
public:
    Publisher();
    ~Publisher();

    void start(Game& game, Publication publication);
    bool is_running() const;

    /// True when the level is on the server and paid for. The reason of a failure has been toasted.
    Signal<bool> finished;

private:
    class Run;
    std::unique_ptr<Run> run_;
};

}  // namespace kestrane::editor
