#include "career/challenge/level_draw.h"

#include "platform/files/files.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/store/level_record.h"
#include "shell/store/names.h"

namespace kestrane::career {
namespace {

constexpr int kMostRedraws = 3;
constexpr double kRedrawDelayMs = 1000;
constexpr std::size_t kRowCells = 4;

/// The second "n" is the server's cue for how far into the run the level is: 149 for the first, 10 less for each next.
Request random_level_request(int level_number) {
    return Request::post("scr/get_lev_data_random.php?")
        .param("t", "levels")
        .param("c", "date")
        .param("n", "DESC")
        .param("n", 159 - 10 * level_number);
}

std::optional<LevelRow> decode_first_row(const std::string& reply) {
    const Json rows = Json::parse(reply);
    return rows[0].items().size() >= kRowCells ? level_row_from(rows[0]) : std::nullopt;
}

}  // namespace

void LevelDraw::start(int level_number) {
    level_number_ = level_number;
    scene_.game().server.ask<LevelRow>(scene_.scope(), random_level_request(level_number), decode_first_row,
                                       [this](const Answer<LevelRow>& row) { on_row(row); });
}

void LevelDraw::on_row(const Answer<LevelRow>& row) {
    if (!row && row.error() == ServerError::transport) return start(level_number_);
    if (!row) return console::print("Network error! 404");
    const std::optional<std::string> key = row->key();
    if (!key || !is_safe_server_name(*key)) return draw_another();

    Game& game = scene_.game();
    LevelRecord::create_if_missing(game.folders, *key);
    const ChallengeLevel level{row->name, *key, row->author, row->likes};
    game.server.level_text(scene_.scope(), *key, Freshness::fresh,
                           [this, level](const Answer<std::string>& text) { on_text(level, text); });
}

void LevelDraw::on_text(const ChallengeLevel& level, const Answer<std::string>& text) {
    if (!text && text.error() == ServerError::transport) return console::print("Network error!");
    if (!text) return draw_another();

    const Game& game = scene_.game();
    if (write_file(ChallengeRun::folder(game.folders, game.gWS.Challenge_dif) / level.name_f, *text)) on_stored_(level);
}

void LevelDraw::draw_another() {
    if (redraws_ == kMostRedraws) return;
    ++redraws_;
    scene_.scope().after(kRedrawDelayMs, [this] { start(level_number_); });
}

}  // namespace kestrane::career
