#include "shell/server/replies.h"

#include <algorithm>

#include "level_file/level_key.h"
#include "platform/files/json.h"
#include "platform/files/number_text.h"
#include "shell/store/names.h"

namespace kestrane {
namespace {

/// Names from before the editor replaced blanks are still listed.
bool is_usable_name(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return is_plain_name(name);
}

int count_in(const Json& cell) {
    return std::max(0, whole_number(cell.as_number()).value_or(0));
}

bool has_badge(const Json& flag) {
    return flag.as_text() == "1";
}

/// The cells that both kinds of row begin with; `complete` reads the rest.
std::optional<ScoreRows> decode_rows(const std::string& reply, void (*complete)(ScoreRow&, const Json& cells)) {
    const Json json = Json::parse(reply);
    if (!json.is_array()) return std::nullopt;
    ScoreRows rows;
    for (const Json& cells : json.items()) {
        const std::optional<std::string> nick = cells[0].as_text();
        if (!nick) continue;
        rows.push_back({*nick, cells[1].as_number().value_or(0), cells[1].as_text().value_or("")});
        complete(rows.back(), cells);
    }
    return rows;
}

}  // namespace

std::optional<std::string> decode_text(const std::string& reply) {
    return reply;
}

std::optional<double> decode_number(const std::string& reply) {
    return Json::parse(reply).as_number();
}

std::optional<double> decode_experience(const std::string& reply) {
    const std::optional<double> total = decode_number(reply);
    return total >= 0.0 ? total : std::nullopt;
}

std::optional<bool> decode_truth(const std::string& reply) {
    if (reply != "true" && reply != "false") return std::nullopt;
    return reply == "true";
}

std::optional<ServerClock> decode_server_clock(const std::string& reply) {
    const Json json = Json::parse(reply);
    const std::optional<double> time = json[0].as_number();
    if (!time) return std::nullopt;
    return ServerClock{*time, json[1].as_number().value_or(0)};
}

std::optional<std::string> LevelRow::key() const {
    if (!vehicle || !is_usable_name(name) || !is_usable_name(author)) return std::nullopt;
    std::string text = LevelKey{name, author, *vehicle}.text();
    return is_safe_file_name(text) ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<LevelRow> level_row_from(const Json& row) {
    const std::optional<std::string> name = row[0].as_text();
    if (!name) return std::nullopt;
    const std::optional<int> vehicle = whole_number(row[2].as_number());
    return LevelRow{.name = *name,
                    .author = row[1].as_text().value_or(""),
                    .vehicle = vehicle >= 0 ? vehicle : std::nullopt,
                    .likes = count_in(row[3])};
}

std::optional<ScoreRows> decode_score_rows(const std::string& reply) {
    auto rows = decode_rows(reply, [](ScoreRow& row, const Json& cells) { row.badge = has_badge(cells[2]); });
    if (!rows) return std::nullopt;
    int place = 0;
    for (ScoreRow& row : *rows) {
        row.rank = ++place;
        row.total = static_cast<int>(rows->size());
    }
    return rows;
}

std::optional<ScoreRows> decode_rank_rows(const std::string& reply) {
    return decode_rows(reply, [](ScoreRow& row, const Json& cells) {
        row.rank = count_in(cells[2]);
        row.total = count_in(cells[3]);
        row.badge = has_badge(cells[4]);
    });
}

}  // namespace kestrane
