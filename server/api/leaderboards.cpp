// Results on levels and in the race, their ranks, and the racers' ghosts.
#include <fmt/format.h>

#include <algorithm>

#include "server/api/handlers.h"
#include "server/json_documents.h"
#include "server/validation.h"

namespace kestrane::backend {
namespace {

constexpr std::string_view kLocalTable = "game_rec";
constexpr std::string_view kPublishedTable = "game_rec_online";
constexpr std::string_view kRaceTable = "game_levels";
constexpr std::string_view kRaceTitle = "onlinebest=";

constexpr double kShortestTime = 0.001;  // seconds; to the game 0 means "no result"
constexpr double kLongestTime = 1e6;
constexpr double kHighestScore = 1e9;
constexpr size_t kLargestGhost = 256 << 10;  // a whole round's trace takes about 30 KiB
constexpr size_t kRankRows = 5;
constexpr UnixTime kDay = 24 * 3600;
constexpr std::string_view kFirstResults = "first_result";
constexpr std::string_view kFirstResultsFromAddress = "first_result_address";
constexpr size_t kScoreRows = 15;

Board level_board(const Call& call) {
    const std::string& title = call.text("l");
    if (!is_title(title)) refuse_value("l");
    const bool is_career = call.one_of("b", {kLocalTable, kPublishedTable}) == kLocalTable;
    return is_career ? Board::career_level(title) : Board::published_level(title);
}

/// Results are taken for the career's levels and those listed here only, so that nobody fills the database with
/// leaderboards. Each board takes the kind of result its level gives: a trick level's scores, any other's times,
/// so that a score never takes the place of a best time.
void expect_board_of(Store& store, const Call& call, Order order) {
    const std::string& title = call.text("l");
    std::optional<Order> board_order;
    if (call.text("b") == kLocalTable) {
        const auto& titles = call.service.config().career_titles;
        if (const auto found = titles.find(title); found != titles.end()) board_order = found->second;
    } else if (const auto level = store.levels.find(title)) {
        board_order = store.levels.facts(level->id).trick ? Order::descending : Order::ascending;
    }
    if (!board_order) throw Refusal(Status::not_found, "no such leaderboard");
    if (*board_order != order) {
        throw Refusal(Status::bad_request,
                      order == Order::ascending ? "a time for a board of scores" : "a score for a board of times");
    }
}

Board level_or_race_board(const Call& call) {
    if (call.text("b") != kRaceTable) return level_board(call);
    call.one_of("l", {kRaceTitle});
    return Board::race(round_at(call.now));
}

/// 0 for a player without a result, which the game rewards as a first completion.
Response rank_reply(Store& store, const Board& board, Order order, Id player) {
    const auto standing = store.records.standing(board, order, player);
    return number_reply(standing ? static_cast<std::int64_t>(standing->rank) : 0);
}

/// Within the write's transaction, which then holds the counts: a result on a board new to the player, and so a row
/// more, must stay within the player's and the address's first results of the day.
void expect_first_result_allowed(const Call& call, Store& store, const Player& player) {
    const Config& config = call.service.config();
    if (!store.limits.claim(kFirstResults, std::to_string(player.id), 1, config.first_results_per_day, call.now,
                            kDay) ||
        !store.limits.claim(kFirstResultsFromAddress, call.request.client, 1, config.first_results_per_address_per_day,
                            call.now, kDay)) {
        throw Refusal(Status::too_many, "too many new leaderboards today; wait a day");
    }
}

Response add_result(const Call& call, Order order, double value) {
    const Board board = level_board(call);
    const auto store = call.service.store();
    const Player player = call.sender_named(*store, call.name("n"));
    expect_board_of(*store, call, order);
    const auto before =
        store->records.add(board, order, player.id, value, [&] { expect_first_result_allowed(call, *store, player); });
    return number_reply(before ? static_cast<std::int64_t>(before->rank) : 0);
}

/// The rank at which the rows start that have the player in their middle, or as near to it as the ends allow.
size_t first_rank_around(size_t rank, size_t total) {
    const size_t last = std::min(rank + kRankRows / 2, total);
    return last > kRankRows ? last - kRankRows + 1 : 1;
}

}  // namespace

Response add_time(const Call& call) {
    return add_result(call, Order::ascending, call.number("t", kShortestTime, kLongestTime));
}

Response add_score(const Call& call) {
    return add_result(call, Order::descending, call.number("t", 0, kHighestScore));
}

Response add_race_time(const Call& call) {
    const double seconds = call.number("t", kShortestTime, kLongestTime);
    const Player player = call.sender_named(call.name("n"));
    const std::string ghost = call.base64_body();
    if (ghost.size() > kLargestGhost || !is_ghost_record(ghost, player.nick)) {
        throw Refusal(Status::bad_request, "the body is not your ghost record");
    }

    const Round round = round_at(call.now);
    const auto store = call.service.store();
    Response previous_rank = rank_reply(*store, Board::race(round), Order::ascending, player.id);
    store->race.submit(round, player.id, seconds, ghost);
    return previous_rank;
}

// The last element of both kinds of row is the badge flag, which this server gives to nobody.

Response ranks_around_player(const Call& call) {
    const Board board = level_or_race_board(call);
    const Order order = call.order("s");
    const auto store = call.service.store();
    const auto player = store->players.find(call.name("n"));
    std::vector<std::string> rows;
    // The rows and their total as of one moment: a result added between them would give a rank past the total.
    store->database.snapshot([&] {
        rows.clear();
        const auto own = player ? store->records.standing(board, order, player->id) : std::nullopt;
        if (!own) return;
        const size_t total = store->records.size(board);
        for (const Standing& row :
             store->records.standings(board, order, first_rank_around(own->rank, total), kRankRows)) {
            const std::string nick = store->players.nick_of(row.player);
            rows.push_back(fmt::format(R"(["{}",{},{},{},"0"])", nick, row.value, row.rank, total));
        }
    });
    return array_reply(rows);
}

Response best_results(const Call& call) {
    const Board board = level_or_race_board(call);
    const Order order = call.order("s");
    const auto store = call.service.store();
    std::vector<std::string> rows;
    for (const Standing& row : store->records.standings(board, order, 1, kScoreRows)) {
        rows.push_back(fmt::format(R"(["{}",{},"0"])", store->players.nick_of(row.player), row.value));
    }
    return array_reply(rows);
}

Response count_racers(const Call& call) {
    call.one_of("t", {kRaceTitle});
    const size_t racers = call.service.store()->records.size(Board::race(round_at(call.now)));
    return number_reply(static_cast<std::int64_t>(racers));
}

Response download_ghost(const Call& call) {
    if (!is_name(call.file_name)) throw Refusal(Status::not_found, "no such ghost");
    const auto store = call.service.store();
    const auto player = store->players.find(call.file_name);
    auto ghost = player ? store->race.ghost(player->id) : std::nullopt;
    if (!ghost) throw Refusal(Status::not_found, "no such ghost");
    return json_reply(std::move(*ghost));
}

}  // namespace kestrane::backend
