// Sends a level or an object with its picture to the game server: a name check, both uploads beside a poll, and then
// whatever makes it count as published there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/level_key.h"
#include "platform/core/lifetime.h"
#include "platform/core/signal.h"
#include "platform/net/http.h"
#include "shell/server/request.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

struct EditorWords;

/// Coins.
inline constexpr double kPublishingFee = 50;

/// What makes a publishing done, once both files are up and the poll has an answer.
enum class Completion {
    registered,  ///< the server registers the level, and then the fee is taken
    announced,   ///< the server is told of the new files, which ends it at once
};

/// Where the chain sends things, and what it says when it fails.
struct PublishingRoute {
    /// Asks whether a name is free; the server answers "false" if it is.
    Request (*name_check)(std::string_view name);
    /// Goes before "new_img.php?" and "new_lev.php?".
    std::string upload_prefix;
    /// In place of the shared headers on both uploads, when `own_upload_headers`.
    std::vector<HttpHeader> upload_headers;
    bool own_upload_headers = false;
    Completion completion = Completion::registered;
    /// The notices of a taken name and of a failed request.
    std::string taken_name, network_failed;
};

/// The level editor's route, with its notices from `words`.
PublishingRoute level_route(const EditorWords& words);

struct Publication {
    LevelKey key;
    std::string level_text, picture;
};

/// The game keeps one for the level editor, since a publishing goes on after the editor has been left; a screen
/// that ends its publishing with itself has one of its own.
class Publisher {
public:
    Publisher();
    ~Publisher();

    /// Ignored while one runs. It ends, unheard of, when `owner` does.
    void start(Game& game, Publication publication, PublishingRoute route, Lifetime owner);
    bool is_running() const;

    /// True when the piece is on the server (and paid for, where it costs). The reason of a failure has been told.
    Signal<bool> finished;

private:
    class Run;
    std::unique_ptr<Run> run_;
};

}  // namespace kestrane::editor
