/*
 * Builds the requests for score lists without sending them. Both carry title, table and order as
 * `l`, `b` and `s`, and differ in the script they call and in who picks the board.
 */
#include "race/table/score_requests.h"

namespace kestrane::race {

Board race_board() {
    return {std::string(kRaceTitle), kRaceTable};
}

std::string_view order_text(Order order) {
    return order == Order::ascending ? "ASC" : "DESC";
}

Request best_results(const Board& board, Order order) {
    return Request::post("/scr/get_highscores.php?")
        .param("l", board.title)
        .param("b", board.table)
        .param("s", order_text(order));
}

Request race_best_results(Order order) {
    const Board board = race_board();
    return Request::post("/scr/get_highscores_online.php?")
        .param("l", board.title)
        .param("b", board.table)
        .param("s", order_text(order));
}

}  // namespace kestrane::race
