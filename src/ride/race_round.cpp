/*
 * Takes an online race through its round by the countdown in `gWS.timeGlob`, which `update` reads
 * every frame. The stage only moves forward: racing, then over once the clock is below
 * `RaceClock::kEndsAt`, then next_announced once it is below `kAnnouncesAt`. The level is left
 * when the clock stands between `kEndsAt` and `kStartsAt` again, so the last step relies on the
 * clock jumping back up for the next race.
 */
#include "ride/race_round.h"

#include "ride/ride.h"
#include "ride/view/head_up.h"
#include "shell/race_clock.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

/// Seconds left in the round.
constexpr int kAnnouncesAt = 3;
constexpr Color kRacersBlue{0, 0.658, 1};

std::string rank_text(std::optional<int> rank) {
    return rank ? std::to_string(*rank) : "*";
}

}  // namespace

RaceRound::RaceRound(Ride& ride, HeadUp& head_up) : ride_(ride) {
    const Setup& setup = ride.setup;
    time_text_ = add_text(ride.layers.hudGroup, "", head_up.next_right_row(48), 48, kPink, Align::right);

    // Above the shade, since the rank still counts in the pause and after a finish.
    ranking_ = ride.layers.resultGroup->add_group(head_up.next_centre_row(32));
    ranking_text_ =
        add_text(ranking_, ride.game.language.get_text("ranking: "), {}, 25, setup.LineColor(), Align::right);
    ranking_number_you_ = add_text(ranking_, "", {}, 32, kGold, Align::left);
    ranking_number_all_ = add_text(ranking_, "", {}, 32, kRacersBlue, Align::left);
    ranking_number_you_->filter = ranking_number_all_->filter = setup.picture_filter();

    // The listener keeps `this`, so the object must stay where it was built.
    ride.menu_opened.connect(ride.scene.scope(), [this](Menu menu) {
        ranking_text_->color = menu == Menu::none ? ride_.setup.LineColor() : kWhite;
        ranking_->visible = menu != Menu::race_over;
    });
    show_readings();
}

void RaceRound::show_readings() const {
    const GameState& gWS = ride_.game.gWS;
    time_text_->text = std::to_string(std::max(0, gWS.timeGlob - RaceClock::kEndsAt));
    ranking_number_you_->text = rank_text(gWS.textRanking);
    ranking_number_all_->text = "/" + rank_text(gWS.textRankingAll);
    // Placed after the player's rank is set, since a change from 9 to 10 moves that text's right
    // edge.
    ranking_number_all_->position.x = right_edge(ranking_number_you_);
}

void RaceRound::update() {
    const GameState& gWS = ride_.game.gWS;
    show_readings();
    // With the checks in this order, one late frame can both close the round and announce the
    // next.
    if (online_end_ == Stage::racing && gWS.timeGlob < RaceClock::kEndsAt) close();
    if (online_end_ == Stage::over && gWS.timeGlob < kAnnouncesAt) {
        online_end_ = Stage::next_announced;
        ride_.next_race_due.emit();
    }
    const bool next_is_on = gWS.timeGlob >= RaceClock::kEndsAt && gWS.timeGlob <= RaceClock::kStartsAt;
    if (online_end_ == Stage::next_announced && next_is_on) ride_.leave_level(kGameScene);
}

void RaceRound::close() {
    online_end_ = Stage::over;
    ride_.simulation.call_off();
    ride_.menuBusy = false;
    ride_.open_menu(Menu::race_over);
    ride_.layers.resultGroup->visible = false;
    ride_.race_closed.emit();
}

}  // namespace kestrane::ride
