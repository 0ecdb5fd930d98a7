/*
 * Draws the experience plate and the coin and medal counters, and keeps them in step with the game
 * state. The experience lives in `playerGroup` and the counters in `playerGroupOffline`, so the
 * two can be shown apart. `build_experience` and `build_counters` make the shapes from the current
 * form, and `take_form` throws them away and builds them again. Balance, position and visibility
 * of the readings are refreshed each frame by `follow_game_state`; score and medal points change
 * through their own methods.
 */
#include "shell/hud.h"

#include <limits>

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/state/counts.h"
#include "shell/store/counter_files.h"
#include "shell/store/medal_file.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

constexpr double kExperiencePerSquaredLevel = 100;
/// Keeps the level of an absurd total within an int.
constexpr double kHighestLevel = 1e6;
// Raising the highest level or the experience factor alone breaks this equality, and with it the
// build.
static_assert((kHighestLevel + 1) * (kHighestLevel + 1) * kExperiencePerSquaredLevel == kLargestCount,
              "The highest level's threshold is the largest count that reads whole.");

constexpr double kStripY = 26;
constexpr double kTop = kStripY - 12.5, kBottom = kStripY + 12.5;
constexpr Box kLevelBox{336, kTop, 371, kBottom};
constexpr Box kNickBox = kHudNickBox;
// The nick and coin boxes are defined elsewhere, while the other boxes and the texts here use
// `kTop` and `kBottom`. A change of height in one place stops the build instead of leaving the
// plates uneven.
static_assert(kNickBox.top == kTop && kNickBox.bottom == kBottom);
static_assert(kHudCoinBox.top == kTop && kHudCoinBox.bottom == kBottom);
constexpr Box kCoinBox = kHudCoinBox;
constexpr Box kMedalBox{695, kTop, 790, kBottom};
constexpr double kMargin = 4;

Shape add_box(const Group& parent, const Box& box, Color fill = kBlack) {
    return parent->add_rect(box.centre(), box.size(), fill);
}

Text add_count(const Group& parent, const Box& box, double icon_room) {
    Text count = add_text(parent, "0", {box.right - kMargin, kStripY}, 18, kWhite, Align::right);
    // The text shrinks to the room beside the icon: in the medal box, 95 - 32 - 4 = 59.
    count->fit_width = box.width() - icon_room - kMargin;
    return count;
}

}  // namespace

/// An 8-point bar at the foot of the nick's plate.
const HudForm kHudForm{.bar = {kNickBox.left, kBottom - 8, kNickBox.right, kBottom},
                       .cover = Color::grey(0.5),
                       .nick_size = 16,
                       .score_size = 8,
                       .level_right = std::nullopt,
                       .placeholder = std::nullopt,
                       .medal_step = kMedalStackStep};

ExperienceLevel experience_level(double total) {
    // The root is rounded to the nearest whole level, so totals of 650 and 900 both give level 3,
    // with (3 + 1)² * 100 = 1600 as the next threshold.
    const double level = std::min(kHighestLevel, std::nearbyint(std::sqrt(total / kExperiencePerSquaredLevel)));
    return {static_cast<int>(level), (level + 1) * (level + 1) * kExperiencePerSquaredLevel};
}

std::string experience_reading(double total) {
    return count_text(total) + "/" + count_text(experience_level(total).next_threshold);
}

Hud::Hud(Game& game) : game_(game) {
    build_experience();
    build_counters();
    // The shapes must be built by now, as this fills in their texts and sizes the bar's cover.
    player_get_score_offline(0);
    game.platform.scope.each_frame([this] { follow_game_state(); });
}

void Hud::take_form(const HudForm& form) {
    // The address is kept, not a copy, so the form must live as long as the hud uses it.
    form_ = &form;
    experience_->remove();
    counters_->remove();
    build_experience();
    build_counters();
    // A placeholder's texts stand in for the real readings until the next valid score arrives;
    // `to_earn` is the share of the bar that stays covered.
    if (const std::optional<HudPlaceholder>& placeholder = form.placeholder) {
        player_nick_->text = game_.gWS.nick;
        level_text_->text = placeholder->level;
        player_score_->text = placeholder->score;
        player_menuP_->size.x = form.bar.width() * placeholder->to_earn;
    } else {
        player_get_score_offline(game_.gWS.score);
    }
    // The rebuilt counter starts at "0", so the points held in memory are written back to it.
    t_med_all_->text = std::to_string(medal_points_);
    // NaN compares unequal to everything, which makes the next call write the balance into the new
    // text even though the money has not changed.
    shown_money_ = std::numeric_limits<double>::quiet_NaN();
    follow_game_state();
}

void Hud::show() {
    place_experience({}, true);
    // Without a login the experience plate stays hidden, while coins and medals still show.
    game_.playerGroup->alpha = game_.gWS.login ? 1 : 0;
    game_.playerGroupOffline->alpha = 1;
}

void Hud::hide() {
    place_experience({}, true);
    game_.playerGroup->alpha = game_.playerGroupOffline->alpha = 0;
}

// Unlike `show`, this shows the plate whatever the login state, moved by `offset` and without the
// nick, and leaves the counters' alpha as it was. `show` and `hide` put the plate back in its
// place.
void Hud::show_experience_at(Vec2 offset) {
    place_experience(offset, false);
    game_.playerGroup->alpha = 1;
}

void Hud::get_med() {
    // Starting from zero keeps a repeated call from counting the stored points twice.
    medal_points_ = 0;
    add_medal_points(stored_medal_points(game_.folders));
}

void Hud::add_medal_points(int points) {
    medal_points_ += points;
    t_med_all_->text = std::to_string(medal_points_);
}

void Hud::add_money(double amount) {
    // Beyond the bound its file could not keep it, and the next start would read it as damaged.
    game_.gWS.money = std::clamp(game_.gWS.money + amount, -kLargestCount, kLargestCount);
    // The file holds both numbers, so `died` is written along with the new balance.
    DiedFile{game_.gWS.died, game_.gWS.money}.save(game_.folders);
    follow_game_state();
}

void Hud::player_get_score_offline(double total) {
    // A NaN, infinite or negative total changes nothing: the last valid score and its readings
    // stay.
    if (!std::isfinite(total) || total < 0) return;
    const auto [level, next_threshold] = experience_level(total);
    game_.gWS.score = total;
    player_level_ = level;
    player_nick_->text = game_.gWS.nick;
    level_text_->text = std::to_string(level);
    player_score_->text = experience_reading(total);
    // The cover hides the part still to be earned. At 900 of 1600 it spans 1 - 0.5625 = 0.4375 of
    // the bar. The lower bound of 0 matters once the level is capped, when a total can pass its
    // threshold.
    player_menuP_->size.x = form_->bar.width() * std::max(0.0, 1 - total / next_threshold);
}

void Hud::build_experience() {
    const HudForm& form = *form_;
    experience_ = game_.playerGroup->add_group();
    add_box(experience_, kLevelBox);
    add_box(experience_, kNickBox);

    // The readings have a group of their own, so that `off` can hide them and leave the black
    // plates standing.
    const Group& readings = experience_readings_ = experience_->add_group();
    add_box(readings, form.bar, kExperienceBlue);
    player_menuP_ = add_box(readings, form.bar, form.cover);
    // Anchored by its right edge, the cover shrinks towards the right and uncovers the blue from
    // the left.
    player_menuP_->anchor.x = 1;
    player_menuP_->position.x = form.bar.right;

    player_nick_ = add_text(readings, "", {kNickBox.left + kMargin, kTop + 8.5}, form.nick_size, kWhite, Align::left);
    player_score_ =
        add_text(readings, "", {kNickBox.right - kMargin, kBottom - 4}, form.score_size, kWhite, Align::right);
    player_score_->fit_width = kNickBox.width() - 2 * kMargin;
    level_text_ = form.level_right
                      ? add_text(readings, "", {*form.level_right, kStripY}, 18, kExperienceBlue, Align::right)
                      : add_text(readings, "", kLevelBox.centre(), 18, kExperienceBlue);
    level_text_->fit_width = kLevelBox.width() - kMargin;
}

void Hud::build_counters() {
    counters_ = game_.playerGroupOffline->add_group();
    add_box(counters_, kCoinBox);
    counters_->add_image("money.png", {kCoinBox.left + 13, kStripY}, Vec2{16, 18});
    t_money_all_ = add_count(counters_, kCoinBox, 24);

    add_box(counters_, kMedalBox);
    add_medal_stack(counters_, {kMedalBox.left + 17, kStripY}, 18, form_->medal_step);
    t_med_all_ = add_count(counters_, kMedalBox, 32);
}

void Hud::place_experience(Vec2 offset, bool with_nick) {
    // The offset goes on the layer, while `follow_game_state` positions the group inside it, so
    // the two add up and neither overwrites the other.
    game_.playerGroup->position = offset;
    player_nick_->visible = with_nick;
    player_nick_->text = game_.gWS.nick;
    follow_game_state();
}

// Every frame, because the window can change its shape, and the balance is also read from its file.
void Hud::follow_game_state() {
    const GameState& gWS = game_.gWS;
    experience_->position = counters_->position = Layout(game_).top_right({});
    experience_readings_->visible = !gWS.off;
    // The exchange stores the new balance and returns the old one, so the text is rebuilt just
    // when the two differ.
    if (std::exchange(shown_money_, gWS.money) != gWS.money) t_money_all_->text = count_text(gWS.money);
}

}  // namespace kestrane
