#include "server/store/race.h"

#include "server/store/draws.h"

namespace kestrane::backend {
namespace {

/// The next round opens while the current one runs, whose draw still looks back one round more.
constexpr Round kRoundsKept = 2;

}  // namespace

std::optional<Listing> Race::level(Round round) {
    auto level = drawn_level(round);
    if (!level) {
        database_.transaction([&] {
            level = drawn_level(round);  // another server may have drawn it meanwhile
            if (level) return;
            // The game waits for a name other than the one just raced.
            std::vector<Id> neighbours;
            for (const Round other : {round - 1, round + 1}) {
                if (const auto neighbour = drawn_level(other)) neighbours.push_back(*neighbour);
            }
            level = draw_race_level(levels_.lists(), neighbours);
            if (!level) return;
            open(round);
            // Another server may be drawing at once: the first draw stays, and the later one takes it.
            if (database_.run("UPDATE race_rounds SET level = ?1 WHERE round = ?2 AND level IS NULL", *level, round) ==
                0) {
                level = drawn_level(round);
            }
        });
        if (!level) return std::nullopt;
    }
    return levels_.get(*level);
}

void Race::submit(Round round, Id player, double seconds, std::string_view ghost) {
    database_.transaction([&] {
        open(round);
        records_.submit(Board::race(round), Order::ascending, player, seconds, [&] {
            database_.run(
                "INSERT INTO ghosts (player, record) VALUES (?1, ?2) "
                "ON CONFLICT (player) DO UPDATE SET record = excluded.record",
                player, Blob{ghost});
        });
    });
}

std::optional<std::string> Race::ghost(Id player) {
    return database_.text("SELECT record FROM ghosts WHERE player = ?1", player);
}

void Race::open(Round round) {
    if (database_.run("INSERT INTO race_rounds (round) VALUES (?1) ON CONFLICT DO NOTHING", round) == 0) return;
    while (const auto old = database_.integer("SELECT round FROM race_rounds WHERE round < ?1", round - kRoundsKept)) {
        records_.clear(Board::race(*old));
        database_.run("DELETE FROM race_rounds WHERE round = ?1", *old);
    }
}

std::optional<Id> Race::drawn_level(Round round) {
    return database_.integer("SELECT level FROM race_rounds WHERE round = ?1 AND level IS NOT NULL", round);
}

}  // namespace kestrane::backend
