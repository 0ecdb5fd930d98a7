#include "shell/server/replies.h"

#include <algorithm>
#include <cmath>

#include "level_file/level_key.h"
#include "platform/core/utf8.h"
#include "platform/files/json.h"
#include "platform/files/number_text.h"
#include "shell/state/counts.h"
#include "shell/store/names.h"

namespace kestrane {
namespace {

/// Names from before the editor replaced blanks are still listed.
bool is_usable_name(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return is_plain_name(name);
}

/// The longest spelling of a result that is shown as the server wrote it.
constexpr std::size_t kLongestResultText = 16;

std::optional<int> places_in(const Json& cell) {
    const std::optional<int> places = whole_number(cell.as_number());
    return places >= 0 ? places : std::nullopt;
}

std::optional<int> likes_in(const Json& cell) {
    const std::optional<int> likes = places_in(cell);
    return likes <= kMostLikes ? likes : std::nullopt;
}

bool has_badge(const Json& flag) {
    return flag.text() == "1";
}

bool is_plain_decimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (point == std::string_view::npos) return digits(text);
    return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

/// As the server spelled it, if that is in plain digits; else as the game spells a best.
std::string result_text(const Json& cell, double result) {
    const std::optional<std::string> text = cell.text();
    if (text && text->size() <= kLongestResultText && is_plain_decimal(*text)) return *text;
    return best_text(result);
}

/// A time or score on a board: one that a ride could give, or a score of 0, which a server takes too.
std::optional<double> bounded_result(std::optional<double> result) {
    if (result == 0.0) return 0.0;  // no -0
    return bounded_best(result);
}

std::optional<double> bounded_experience(std::optional<double> total) {
    total = bounded_count(total);
    return total >= 0.0 ? total : std::nullopt;
}

/// The cells that both kinds of row begin with, the value in the range that `bound` keeps; `complete` reads the
/// rest, and says whether they are in range.
std::optional<ScoreRows> decode_rows(const std::string& reply, std::optional<double> (*bound)(std::optional<double>),
                                     bool (*complete)(ScoreRow&, const Json& cells)) {
    const Json json = parse_reply(reply);
    if (!json.is_array()) return std::nullopt;
    ScoreRows rows;
    for (const Json& cells : json.items()) {
        const std::optional<std::string> nick = cells[0].as_text();
        if (!nick) continue;
        const std::optional<double> result = bound(cells[1].as_number());
        if (!result) return std::nullopt;
        rows.push_back({*nick, *result, result_text(cells[1], *result)});
        if (!complete(rows.back(), cells)) return std::nullopt;
    }
    return rows;
}

/// Counts the rows as places in a list of the best.
std::optional<ScoreRows> with_places(std::optional<ScoreRows> rows) {
    if (!rows) return std::nullopt;
    int place = 0;
    for (ScoreRow& row : *rows) {
        row.rank = ++place;
        row.total = static_cast<int>(rows->size());
    }
    return rows;
}

bool read_flag(ScoreRow& row, const Json& cells) {
    row.badge = has_badge(cells[2]);
    return true;
}

}  // namespace

Json parse_reply(std::string_view reply) {
    return Json::parse(reply, kLongestServerText);
}

std::string server_text(std::string_view text) {
    return std::string(text.substr(0, utf8_offset(text, kLongestServerText)));
}

std::optional<std::string> decode_text(const std::string& reply) {
    return reply;
}

std::optional<double> decode_number(const std::string& reply) {
    return Json::parse(reply).as_number();
}

std::optional<double> count_from(const Json& cell) {
    const std::optional<double> count = bounded_count(cell.as_number());
    if (!count || *count < 0 || *count != std::floor(*count)) return std::nullopt;
    return *count + 0.0;  // no -0
}

std::optional<std::string> decode_count(const std::string& reply) {
    const std::optional<double> count = count_from(Json::parse(reply));
    if (!count) return std::nullopt;
    return count_text(*count);
}

std::optional<int> decode_places(const std::string& reply) {
    return places_in(Json::parse(reply));
}

std::optional<int> decode_likes(const std::string& reply) {
    return likes_in(Json::parse(reply));
}

std::optional<double> decode_experience(const std::string& reply) {
    return bounded_experience(decode_number(reply));
}

std::optional<bool> decode_truth(const std::string& reply) {
    if (reply != "true" && reply != "false") return std::nullopt;
    return reply == "true";
}

std::optional<bool> decode_write_taken(const std::string& reply) {
    if (reply != kWriteTaken) return std::nullopt;
    return true;
}

std::optional<ServerClock> decode_server_clock(const std::string& reply) {
    const Json json = Json::parse(reply);
    const std::optional<double> time = json[0].as_number();
    if (!time || !(*time >= 0 && *time <= kLatestServerTime)) return std::nullopt;
    const double build = json[1].as_number().value_or(0);
    if (std::abs(build) > kHighestBuild) return std::nullopt;
    // A fraction of a second means nothing to the clocks that count from it, and would be spelt with an exponent.
    return ServerClock{std::floor(*time) + 0.0, build};
}

std::optional<std::string> LevelRow::key() const {
    if (!vehicle || !is_usable_name(name) || !is_usable_name(author)) return std::nullopt;
    std::string text = LevelKey{name, author, *vehicle}.text();
    return is_safe_file_name(text) ? std::optional(std::move(text)) : std::nullopt;
}

Result<LevelRow, RowFault> level_row_from(const Json& row) {
    const std::optional<std::string> name = row[0].as_text();
    if (!name) return RowFault::not_a_row;
    const std::optional<int> likes = row[3].is_null() ? 0 : likes_in(row[3]);
    if (!likes) return RowFault::out_of_range;
    const std::optional<int> vehicle = whole_number(row[2].as_number());
    return LevelRow{.name = *name,
                    .author = row[1].as_text().value_or(""),
                    .vehicle = vehicle >= 0 ? vehicle : std::nullopt,
                    .likes = *likes};
}

std::optional<ScoreRows> decode_score_rows(const std::string& reply) {
    return with_places(decode_rows(reply, bounded_result, read_flag));
}

std::optional<ScoreRows> decode_experience_rows(const std::string& reply) {
    return with_places(decode_rows(reply, bounded_experience, read_flag));
}

std::optional<ScoreRows> decode_rank_rows(const std::string& reply) {
    std::optional<ScoreRows> rows = decode_rows(reply, bounded_result, [](ScoreRow& row, const Json& cells) {
        const std::optional<int> rank = places_in(cells[2]), total = places_in(cells[3]);
        if (!rank || !total || *rank < 1 || *rank > *total) return false;
        row.rank = *rank;
        row.total = *total;
        row.badge = has_badge(cells[4]);
        return true;
    });
    // The total is read from the first row: a rank past it, as a result added while the table was read gives, would
    // show as "#101 of 100".
    const auto past_total = [&rows](const ScoreRow& row) { return row.rank > rows->front().total; };
    if (rows && std::ranges::any_of(*rows, past_total)) return std::nullopt;
    return rows;
}

}  // namespace kestrane
