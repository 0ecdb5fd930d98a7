/*
 * Lays out the texts over a ride once, then keeps them current. The constructor works out the
 * margins, puts the clock cluster in the left corner and hands out rows in the centre and at the
 * right through two cursors that only move down. Best time and stars are rewritten on ride events,
 * the clock in each `update`, and the lives when `show_lives` is called.
 */
#include "ride/view/head_up.h"

#include <fmt/format.h>

#include "platform/display/stage.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "shell/state/counts.h"
#include "shell/ui/edge_anchors.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

constexpr double kEdgeMargin = 15;
/// Where the corners' rows begin: under the touch buttons, which a desktop does not show.
constexpr double kBelowButtons = 62;
constexpr double kRowGap = 4;
constexpr double kTabletScale = 0.8;

// Text sizes and steps inside the clock cluster and the medal lines are given before scaling.
constexpr double kTitleSize = 19, kReadingSize = 16;
constexpr double kReadingStep = 20;
constexpr double kMedalSize = 20, kMedalStep = 23;
constexpr double kStarSize = 25, kHeartSize = 30;

constexpr Vec2 kLostLifePlace{380, 245};
constexpr double kLostLifeScale = 3;

}  // namespace

HeadUp::HeadUp(Ride& ride) : ride_(ride), time_label_(ride.game.language.get_text("time: ")) {
    const Layout layout(ride.game);
    const GameState& gWS = ride.game.gWS;
    // The same top serves the left and the right corner, while the centre rows always begin at the
    // edge margin.
    const double corner_top = layout.origin.y + (gWS.load_pc ? kEdgeMargin : kBelowButtons);
    centre_rows_ = Vec2{kScreenCentre.x, layout.origin.y + kEdgeMargin} + layout.text_offset;
    right_rows_ = Vec2{kContentSize.x - layout.origin.x - kEdgeMargin, corner_top} + layout.text_offset;

    const double scale = layout.tablet ? kTabletScale : 1;
    add_clock_cluster(Vec2{layout.origin.x + kEdgeMargin, corner_top} + layout.text_offset, scale);
    // Optional parts claim a row only if the ride has them, so none is left blank. The order
    // matters: medals take their right row before the lives do.
    if (ride.setup.level.thresholds) add_medal_lines(scale);
    if (ride.simulation.track().star_count() > 0) add_star_counter();
    if (gWS.Challenge) add_lives();

    // Whatever the ride adds to the head-up display later keeps to its edge too.
    keep_near_edges(ride.scene.scope(), ride.game.platform.stage, [&layers = ride.layers] {
        // Medal lines are in a group outside `hudGroup`, so they have to be added to its children
        // by hand.
        std::vector<Node> nodes = layers.hudGroup->children();
        nodes.push_back(layers.medalLineGroup);
        return nodes;
    });
}

// Returns the row's middle and moves the cursor past it. With the cursor at 15, a height of 20
// gives 25 and leaves the cursor at 39. Each call uses up space, so it should be made once per
// row.
Vec2 HeadUp::next_centre_row(double height) {
    return std::exchange(centre_rows_, centre_rows_ + Vec2{0, height + kRowGap}) + Vec2{0, height / 2};
}

// Works like `next_centre_row`, on its own cursor. The x returned is the right edge, so callers
// shift their content left from it.
Vec2 HeadUp::next_right_row(double height) {
    return std::exchange(right_rows_, right_rows_ + Vec2{0, height + kRowGap}) + Vec2{0, height / 2};
}

// Texts are placed by their middle line: the title at 9.5, the clock at 31.5 and the best at 51.5,
// all multiplied by the cluster's scale.
void HeadUp::add_clock_cluster(Vec2 corner, double scale) {
    const Group cluster = ride_.layers.hudGroup->add_group(corner);
    cluster->set_scale(scale);
    const Color color = ride_.setup.LineColor();
    add_text(cluster, ride_.setup.title, {0, kTitleSize / 2}, kTitleSize, color, Align::left);
    timeText_ = add_text(cluster, "", {0, kTitleSize / 2 + kReadingStep + 2}, kReadingSize, color, Align::left);
    scorebest_ = add_text(cluster, "", timeText_->position + Vec2{0, kReadingStep}, kReadingSize, color, Align::left);
    show_best();
    // The best is read again at a finish, which may have changed it.
    ride_.on<event::Finished>([this](const auto&) { show_best(); });
}

// Needs a level with thresholds, which the constructor checks.
void HeadUp::add_medal_lines(double scale) {
    const Thresholds& thresholds = *ride_.setup.level.thresholds;
    const std::pair<std::string_view, double> medals[] = {
        {"1st.png", thresholds.gold}, {"2st.png", thresholds.silver}, {"3st.png", thresholds.bronze}};
    const Group& lines = ride_.layers.medalLineGroup;
    double y = 0;
    for (const auto& [picture, threshold] : medals) {
        const Group line = lines->add_group({0, y});
        line->add_image(picture, {}, Vec2{kMedalSize, kMedalSize});
        add_text(line, format_number(threshold), {kMedalSize * 0.8, 0}, kReadingSize, ride_.setup.LineColor(),
                 Align::left);
        // Lines lie at 0, 23 and 46 before scaling.
        y += kMedalStep;
    }
    lines->set_scale(scale);
    // Comes after the texts are added, because the group's width depends on them. The right bound
    // is scaled by hand, as `local_bounds` is taken before the group's own scale.
    lines->position = next_right_row(kMedalSize * scale) - Vec2{lines->local_bounds().right * scale, 0};
}

// The place is the left end of the text; the star sits 15 points to its left.
void HeadUp::add_star_counter() {
    const Vec2 place = next_centre_row(kStarSize + kRowGap);
    const Group& hud = ride_.layers.hudGroup;
    hud->add_image("star.png", place - Vec2{15, 0}, Vec2{kStarSize, kStarSize})->filter = ride_.setup.picture_filter();
    n_zvezd_ = add_text(hud, "", place, kReadingSize, ride_.setup.LineColor(), Align::left);
    show_stars();
    ride_.on<event::StarTaken>([this](const auto&) { show_stars(); });
}

void HeadUp::add_lives() {
    // Heart and count share a group, so that `enlarge_lives` can move and scale them as one.
    lives_ = ride_.layers.hudGroup->add_group(next_right_row(kHeartSize) - Vec2{42, 0});
    lives_->add_image("favorites.png", {-kHeartSize / 2, 0}, Vec2{kHeartSize, kHeartSize})->color = kRed;
    n_life_ = add_text(lives_, "", {5, 0}, 18, ride_.setup.LineColor(), Align::left);
    show_lives();
}

// Only for a challenge, since `lives_` is not set otherwise. Scaling spreads the content from the
// group's origin: the heart's centre goes from 15 to 45 points left of it.
void HeadUp::enlarge_lives() const {
    lives_->position = kLostLifePlace;
    lives_->set_scale(kLostLifeScale);
}

// Nothing here calls this when the count changes. Whoever changes it decides when the new number
// appears.
void HeadUp::show_lives() const {
    n_life_->text = fmt::format("x {}", ride_.game.gWS.life);
}

void HeadUp::show_best() const {
    scorebest_->text = fmt::format("{}{}", ride_.game.language.get_text("best: "), best_text(ride_.best.levelBest()));
}

// Also called once at the start, so stars already counted in the state show at once.
void HeadUp::show_stars() const {
    n_zvezd_->text = fmt::format(": {}/{}", ride_.state().starsTaken, ride_.simulation.track().star_count());
}

void HeadUp::update() {
    // Until the clock first moves it is a plain number.
    const double time = ride_.simulation.run_time();
    // A resumed ride skips the plain form. Once running, 12.5 reads 12.500, so the text does not
    // change length with trailing zeros.
    const bool untouched = !ride_.state().g_start && !ride_.setup.resume;
    timeText_->text = time_label_ + (untouched ? format_number(time) : fmt::format("{:.3f}", time));
}

}  // namespace kestrane::ride
