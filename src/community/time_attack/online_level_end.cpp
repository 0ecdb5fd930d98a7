/*
 * Runs the pause between two rounds in two stages. When a round closes, the constructor puts up a
 * table of scrambled figures and asks for the ranking; if the player is listed there, the award is
 * claimed from the server and counted up on the HUD. When the next race is due, the results are
 * cleared away and the server is polled until it names a different level, which is then shown and
 * downloaded. `follow_race_rounds` ties both stages to the signals of the ride.
 */
#include "community/time_attack/online_level_end.h"

#include <fmt/format.h>

#include "community/levels/published_level.h"
#include "platform/runtime/platform.h"
#include "race/table/score_requests.h"
#include "ride/ride.h"
#include "shell/hud.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr Vec2 kTablePlace{318, 169};
constexpr race::ScoreTableStyle kTableStyle{.value = kWhite, .nick = kWhite};
constexpr double kAwardY = 125;
constexpr Vec2 kHudBesideAward{-160, 100}, kHudAlone{-100, 100};

constexpr int kCountSteps = 10;
constexpr double kCountStepMs = 200;
constexpr double kPollMs = 1000;

}  // namespace

// The results hang in a group of their own below `view_`, so that the second stage can remove them
// in one go and go on drawing in `view_`.
OnlineLevelEnd::OnlineLevelEnd(Scene& scene)
    : scope_(scene.scope()),
      game_(scene.game()),
      view_(scene.view()->add_group()),
      results_(view_->add_group()),
      award_line_(results_->add_group({0, kAwardY})) {
    const std::string place = game_.gWS.textRanking ? std::to_string(*game_.gWS.textRanking) : "*";
    title_ = add_text(results_, game_.language.get_text("You finished #") + place, {400, 75}, 38);
    add_text(award_line_, "xp 0", {480, 0}, 20, kPink);
    add_text(award_line_, "0", {600, 0}, 20);

    table_.emplace(game_, results_, kTablePlace, kTableStyle);
    // Gives each table row an award text beside its nick. These places are provisional, because
    // the real nicks have other widths.
    for (const auto& row : table_->rows()) {
        awards_.push_back(add_text(table_->group(), "", {right_edge(row.nick) + 5, row.nick->position.y + 2}, 15, kPink,
                                   Align::left));
    }
    // Until the ranking comes, the awards flicker along with the scrambled table.
    table_->scrambled.connect(scope_, [this] {
        for (const Text& award : awards_) award->text = fmt::format("+ {}", game_.platform.random.between(1, 999));
    });

    const Request request = race::race_best_results(race::Order::ascending).without_headers().resends(kRaceResends);
    game_.server.ask(scope_, request, decode_score_rows, [this](const Answer<ScoreRows>& rows) {
        if (!rows) return log_failure(rows.error());
        // Once the next level is up, the player's place is forgotten and no award can be worked out.
        if (table_) show_results(*rows);
    });
}

void OnlineLevelEnd::show_results(const ScoreRows& rows) {
    if (rows.empty()) {
        table_.reset();
        return show_not_finished();
    }
    GameState& gWS = game_.gWS;
    // The ride shows this count too, so it is kept as the award reckons it.
    const int racers = race_award_racers(gWS.textRankingAll);
    gWS.textRankingAll = racers;
    bool is_listed = false;
    // The table must be filled before the loop, which measures the right edge of each nick as it
    // is then shown.
    table_->show(rows);
    for (std::size_t i = 0; i < awards_.size(); ++i) {
        const bool is_filled = i < rows.size();
        awards_[i]->text = is_filled ? fmt::format("+ {}", race_award(rows[i].rank, racers)) : "";
        awards_[i]->position.x = right_edge(table_->rows()[i].nick) + 8;
        // Only rows that have a line in the table are searched for the player's nick. The result
        // decides the place of the HUD and whether an award is claimed.
        is_listed |= is_filled && rows[i].nick == gWS.nick;
    }
    game_.hud.show_experience_at(is_listed ? kHudBesideAward : kHudAlone);
    if (!is_listed) return show_not_finished();
    claim(race_award(gWS.textRanking.value_or(0), racers));
}

void OnlineLevelEnd::show_not_finished() {
    title_->text = game_.language.get_text("You not finished");
    award_line_->remove();
}

void OnlineLevelEnd::claim(int award) {
    Request request = Request::post("/add_global_score.php?").without_headers().resends(kRaceResends);
    request.param("n", game_.gWS.nick).param("s", award);
    // Coins and experience are shown only after the server has confirmed the claim, so a failed
    // request leaves the HUD as it was.
    game_.server.ask(scope_, request, decode_experience, [this, award](const Answer<double>& total) {
        if (!total) return log_failure(total.error());
        show_award(award);
        game_.hud.add_money(award);
        count_up(award, *total);
    });
}

void OnlineLevelEnd::show_award(int award) {
    award_line_->clear();
    const Text figure = add_text(award_line_, fmt::format("+ {}", award), {520, 0}, 20, kPink);
    // The other parts are placed from the measured edges of the figure, so the line stays together
    // however many digits the award has. `end` less the width is the figure's left edge, where
    // "xp" ends.
    const double end = right_edge(figure);
    add_text(award_line_, "xp", {end - figure->width(), 0}, 20, kPink, Align::right);
    add_text(award_line_, "x2", {end + 2, -4}, 12, kGold, Align::left);
    award_line_->add_image("money.png", {end + 43, 0}, Vec2{16, 18});
    add_text(award_line_, std::to_string(award), {end + 61, 0}, 20, kWhite, Align::left);
}

// `total` already includes the award, so the count starts from the difference. An award of 40 with
// a total of 1040 shows 1004, 1008 and so on up to 1036, then 1040. The last step uses `total`
// itself, so no rounding can remain.
void OnlineLevelEnd::count_up(int award, double total) {
    const int per_step = award / kCountSteps;  // whole points, as the counter shows them
    for (int step = 1; step <= kCountSteps; ++step) {
        const double shown = step == kCountSteps ? total : total - award + step * per_step;
        scope_.after(step * kCountStepMs, [this, shown] { game_.hud.player_get_score_offline(shown); });
    }
}

void OnlineLevelEnd::show_next_level() {
    game_.hud.hide();
    // An empty `table_` also marks the first stage as over: a ranking that arrives later is
    // dropped.
    table_.reset();
    results_->remove();
    // The old title went with the results, so a new one is made directly in `view_`.
    title_ = add_text(view_, game_.language.get_text("loading..."), {400, 220}, 38);
    forget_round(game_.gWS);
    ask_for_next_level();
}

void OnlineLevelEnd::ask_for_next_level() {
    const Request request = Request::post("get_online_level_next.php?").without_headers().resends(kRaceResends);
    game_.server.ask(scope_, request, decode_race_level, [this](const Answer<RaceLevel>& next) {
        if (!next) return log_failure(next.error());
        scope_.after(kPollMs, [this, level = next->level] {
            // `NameLev[0]` still holds the level of the round that has ended, as `hand_over` wrote
            // it. The same name means that the server has not moved on, and the question is put
            // again; each answer thus waits one second before it is judged.
            const bool server_has_moved_on = level.name != game_.gWS.NameLev[0];
            server_has_moved_on ? show_level(level) : ask_for_next_level();
        });
    });
}

void OnlineLevelEnd::show_level(const LevelRow& level) {
    title_->text = game_.language.get_text("Next level: ") + display_name(level.name);
    title_->position.y = 110;
    title_->fit_width = kContentSize.x;
    const LevelTile tile(view_, {400, 200}, "");
    show_published_level(game_, scope_, tile, level);
    // Besides storing the file, this puts the new name into `NameLev[0]`, against which the next
    // round's polling compares.
    download_race_level(game_, scope_, level);
}

void follow_race_rounds(ride::Ride& ride) {
    if (!ride.is_online_race()) return;
    // Shared by the two handlers, which live as long as the scene.
    auto overlay = std::make_shared<std::optional<OnlineLevelEnd>>();
    Scope& scope = ride.scene.scope();
    // `emplace` replaces the overlay of the round before, if there is one, and builds the new one
    // inside the optional. Its handlers capture `this`, so the object must not move.
    ride.race_closed.connect(scope, [&ride, overlay] { overlay->emplace(ride.scene); });
    ride.next_race_due.connect(scope, [overlay] {
        // Nothing happens if the next race falls due before a round has closed in this ride.
        if (*overlay) (*overlay)->show_next_level();
    });
}

}  // namespace kestrane::community
