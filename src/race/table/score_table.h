// A table of places, results and nicks that flickers with random values until the server has answered.
#pragma once

#include <vector>

#include "platform/display/group.h"
#include "platform/time/scope.h"
#include "shell/server/replies.h"
#include "shell/ui/look.h"

namespace kestrane {
class Game;
}

namespace kestrane::race {

struct ScoreTableStyle {
    int rows = 15;
    double row_step = 18;
    double text_size = 20;
    Color place = kPink, value = kBlack, nick = Color::grey(0.5);
    /// The places' column, left of where the values begin, and the values' column, in points: above 0, a longer
    /// place or value from a server shrinks into it, so that the table keeps to the panel that holds it.
    double place_width = 0, value_width = 0;
    /// From the end of the widest value to the nicks.
    double nick_gap = 34;
    /// The nicks' column, in points: wide enough for any nick that the name filter lets through. A longer one from
    /// a server is cut to it.
    double nick_width = 110;
    double scramble_ms = 10;
    /// Scrambles four-digit totals in place of times.
    bool whole_values = false;
};

/// Scrambles from the start, and removes itself when destroyed.
class ScoreTable {
public:
    struct Row {
        Text place, value, nick;
    };

    /// `at` is where the first row's place ends and its value begins.
    ScoreTable(Game& game, const Group& parent, Vec2 at, const ScoreTableStyle& style = {});
    ~ScoreTable();

    /// The player's own row turns gold; rows that do not fit are left out, and spare ones show dashes.
    void show(const ScoreRows& scores);
    void show_dashes();

    /// For further columns: they go into `group()`, and can flicker along by `scrambled`.
    const Group& group() const { return group_; }
    const std::vector<Row>& rows() const { return rows_; }
    Signal<> scrambled;

private:
    void scramble();

    Game& game_;
    ScoreTableStyle style_;
    Scope scope_;
    Group group_, badges_;
    std::vector<Row> rows_;
};

}  // namespace kestrane::race
