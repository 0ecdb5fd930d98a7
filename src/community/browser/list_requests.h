// The browser's requests: windows of a level list, and the removal of an own level that cannot be played.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/server/server.h"
#include "shell/state/game_state.h"

namespace kestrane::community {

/// [total, rows..., offset]
struct LevelPage {
    int total = 0;
    /// By level number, counted from 1 over the whole list.
    std::map<int, LevelRow> rows;
};

std::optional<LevelPage> decode_level_page(const std::string& reply);

/// The 30 rows from two pages before `anchor` (a count of levels) on, of the list that `gWS` names.
Request window_request(const GameState& gWS, const std::vector<std::string>& followed_authors, int anchor);

/// Where to fetch after a turn to a neighbouring page, so that rows arrive well before their page does; nothing
/// when they are here already.
std::optional<int> anchor_after_turn(int from_page, int to_page, const std::function<bool(int level)>& is_loaded);

enum class Defect { missing_on_server, lacks_vehicle };

/// The level must have a key. Nobody reads the replies.
void request_removal(Server& server, const LevelRow& level, Defect defect, std::string_view nick,
                     std::string_view removal_password);

}  // namespace kestrane::community
