/*
 * Builds the POST requests for results, ranks, experience, likes and level removal, but sends
 * none: the caller passes them to the server with a decoder and chooses the resends. After a
 * finish, RankPanel sends an upload first and asks for the rank table once the reply is in,
 * because that reply holds the previous rank.
 */
#include "race/end/requests.h"

namespace kestrane::race {
namespace {

Request upload(std::string_view path, const Board& board, std::string_view nick, double value) {
    return Request::post(path).param("l", board.title).param("n", nick).param("t", value).param("b", board.table);
}

}  // namespace

Request time_upload(const Board& board, std::string_view nick, double seconds) {
    return upload("/scr/add_time.php?", board, nick, seconds);
}

Request trick_upload(const Board& board, std::string_view nick, double score) {
    return upload("/scr/add_score.php?", board, nick, score);
}

// The ghost record fills the body, so nick and time travel as parameters beside it.
Request race_upload(std::string_view nick, double seconds, std::string ghost) {
    return Request::post("/add_time_online.php?")
        .param("n", nick)
        .param("t", seconds)
        .param("p", "1")
        .headers({{"Content-Type", "application/json"}})
        .body(std::move(ghost));
}

Request rank_table(const Board& board, std::string_view nick, Order order) {
    return Request::post("/scr/get_table.php?")
        .param("l", board.title)
        .param("n", nick)
        .param("b", board.table)
        .param("s", order_text(order));
}

Request race_rank_table(std::string_view nick, Order order) {
    return Request::post("/scr/get_table_online.php?")
        .param("l", kRaceTitle)
        .param("n", nick)
        .param("b", kRaceTable)
        .param("s", order_text(order));
}

Request race_size() {
    return Request::post("scr/get_onlinebest.php?").param("t", kRaceTitle);
}

// Goes through rank_table with the race's board, not through race_rank_table, and so to a
// different script; ascending puts the shortest time first.
Request race_own_row(std::string_view nick) {
    return rank_table(race_board(), nick, Order::ascending);
}

// Points are sent as given. RankPanel::grant_experience has already doubled them, so 10 points
// earned arrive here as 20.
Request experience_gain(std::string_view nick, int points) {
    return Request::post("/scr/add_global_score.php?").param("n", nick).param("s", points);
}

Request like_level(std::string_view title) {
    return Request::post("scr/add_likes.php?").param("n", title);
}

Request remove_published_level(std::string_view name, std::string_view nick, std::string_view key,
                               std::string_view password) {
    return Request::post("pl.php?").param("n", name).param("u", nick).param("a", key).password("pass", password);
}

Request remove_published_name(std::string_view name, std::string_view password) {
    return Request::post("gts/name.php?").param("f", name).param("t", "levels").password("pass", password);
}

}  // namespace kestrane::race
