/*
 * Lays a dimming cover over the scene and on it a table of players, with an added column for the
 * level worked out from each one's experience. The answer comes from a new request or from one
 * handed on by an earlier panel, and either way ends in show().
 */
#include "community/time_attack/top_players.h"

#include "platform/runtime/platform.h"
#include "race/table/leaderboard_box.h"
#include "shell/hud.h"
#include "shell/scene.h"

namespace kestrane::community {
namespace {

constexpr Vec2 kTablePlace{288, race::kLeaderboardFirstRowY};
constexpr race::ScoreTableStyle kTableStyle{.nick_gap = 64, .whole_values = true};
/// The level column stands between the totals and the nicks, and moves with the latter.
constexpr double kLevelBeforeNick = 14;

Group add_panel(Game& game, const Group& parent, std::function<void()> on_close) {
    Group panel = parent->add_group();
    add_cover(panel, kBlack.with_alpha(0.6))->block_touches();
    race::add_leaderboard_box(game, panel, std::move(on_close));
    return panel;
}

}  // namespace

// The members build on one another in the order of their declaration: the panel lies on the cover
// and the table on the panel.
TopPlayers::TopPlayers(Scene& scene, std::function<void()> on_close, std::shared_ptr<Players> handed_on)
    : scope_(scene.game().platform.clock),
      cover_(scene),
      panel_(add_panel(scene.game(), cover_.renew(), std::move(on_close))),
      table_(scene.game(), panel_, kTablePlace, kTableStyle),
      players_(std::move(handed_on)) {
    Game& game = scene.game();
    for (const auto& row : table_.rows()) {
        const Vec2 at = row.nick->position - Vec2{kLevelBeforeNick, 0};
        levels_.push_back(add_text(table_.group(), "----", at, kTableStyle.text_size, kExperienceBlue, Align::right));
    }
    // While the table shows scrambled values, the added column has to scramble along with it.
    table_.scrambled.connect(scope_, [this, &random = game.platform.random] {
        for (const Text& level : levels_) level->text = std::to_string(random.between(1, 999));
    });
    if (!players_)
        players_ = Players::ask(game.server, Request::post("/get_highscores_score.php?"), decode_experience_rows);
    // A failed request is shown as an empty list, so every row's level becomes "---".
    players_->on_answer(scope_, [this](const Answer<ScoreRows>& players) { show(players.value_or({})); });
}

// Closing abandons the request, unless it was handed on.
TopPlayers::~TopPlayers() {
    panel_->remove();
}

// Leaves players_ null, so destroying this panel no longer drops the request; the caller now holds
// it.
std::shared_ptr<TopPlayers::Players> TopPlayers::hand_on() {
    return std::exchange(players_, nullptr);
}

void TopPlayers::show(const ScoreRows& players) {
    // The table goes first, because the level column takes its place from the nicks as they stand
    // afterwards.
    table_.show(players);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // Negative experience counts as 0. With three players, rows 0 to 2 get a level and the
        // rest get dashes.
        levels_[i]->text =
            i < players.size() ? std::to_string(experience_level(std::max(0.0, players[i].value)).level) : "---";
        levels_[i]->position.x = table_.rows()[i].nick->position.x - kLevelBeforeNick;
    }
}

}  // namespace kestrane::community
