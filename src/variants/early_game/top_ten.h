// A level's ten best times. The server only stores the list: the game merges a new time into it by itself.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "shell/server/probes.h"
#include "variants/early_game/run.h"

namespace kestrane::variants::early {

struct TopTenEntry {
    /// A player's nick stands between two "/".
    std::string name = "-";
    /// 0 for a place that nobody holds.
    double time = 0;
};

using TopTenList = std::array<TopTenEntry, 10>;

/// Nothing when a time in it is no number, as in a page that a portal on the way sends in its place: merged and sent
/// back, it would take the place of the server's list. Missing places are empty ones.
std::optional<TopTenList> parse_top_ten(const std::string& text);
/// A time that is in the list already, or slower than all ten, changes nothing.
TopTenList merged(TopTenList list, const std::string& nick, double time);

/// The exchange with the server, and the panel that shows its outcome.
class TopTen {
public:
    /// Has the server make the level's list if there is none.
    explicit TopTen(Run& run);

    /// At the finish. The merge goes through even if the scene is left meanwhile.
    void update(double time);
    void open();
    bool is_open() const { return run_.panel->visible; }

private:
    void show(const TopTenList& list) const;

    Run& run_;
    std::string folder_, key_;
    bool failed_ = false;
    Text names_, times_;
    ProbeHandle probe_;
};

}  // namespace kestrane::variants::early
