/*
 * Draws the run as one long strip in its own group and shows progress by sliding and scaling that
 * whole strip. The markers, the rider and the view all follow `current_`, so each move changes it
 * before placing anything. A move forward is animated by `advance` or immediate by
 * `stand_on_next`; both go through `mark_next`. Level n sits at index n - 1 of `markers_`.
 */
#include "career/challenge/challenge_track.h"

#include "platform/display/stage.h"
#include "platform/runtime/platform.h"
#include "ride/figure/load_hel.h"
#include "shell/furniture/tile.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/ui/toast.h"

namespace kestrane::career {
namespace {

constexpr double kStep = 100;
constexpr double kLineY = 270;
constexpr double kCardY = 160;
constexpr double kZoom = 2;
// Zoomed in, the line comes to 2 * 270 - 200 = 340 and a card's centre to 2 * 160 - 200 = 120.
constexpr double kZoomedY = -200;

/// Whatever the player rides elsewhere.
constexpr int kBicycle = 1;
constexpr double kRiderScale = 0.6;
/// Before scaling; it stands the rider on the line, ahead of the first level.
constexpr Vec2 kRiderPlace{175, 403};

constexpr Color kFirstLevelColor{1, 0.647, 0};
constexpr Color kPassedColor{0, 0.658, 1};
constexpr Color kCurrentColor = Color::grey(0.5);

// A move to the next level, in milliseconds from its start.
constexpr double kMarkerAtMs = 1000, kMarkerMs = 100;
constexpr double kZoomMs = 2000;
constexpr double kWalkAtMs = 1500, kWalkMs = 800;

double x_of(int level) {
    return kStep * (level + 1);
}

/// Puts the level in the middle of the screen.
double view_x(int level, double scale) {
    return kScreenCentre.x - scale * x_of(level);
}

}  // namespace

ChallengeTrack::ChallengeTrack(Scene& scene, const Group& parent, int level_count)
    : scene_(scene), track_(parent->add_group()) {
    // With 10 levels the line runs from 65 to 1235, past the last square at 1100.
    track_->add_rect({65, kLineY}, {kStep * level_count + 170, 5}, kBlack)->anchor.x = 0;
    for (int number = 1; number <= level_count; ++number) add_square(number, level_count);

    rider_ = track_->add_group();
    rider_->set_scale(kRiderScale);
    load_hel::show(scene.game().folders, rider_, kRiderPlace, kBicycle);
}

void ChallengeTrack::restore(const ChallengeRun& run) {
    // Counts up from `current_`, so the track must still stand on 0.
    for (const ChallengeLevel& level : run.levels) {
        add_card(++current_, level);
        const Marker& marker = markers_.at(current_ - 1);
        marker.group->visible = true;
        if (current_ < run.level_number()) marker.box->color = kPassedColor;
    }
    // Inside its group the rider stands at 175 * 0.6 = 105, so on level 2 it comes to 305, beside
    // the marker at 304.
    rider_->position.x = kStep * current_;
    if (run.exists()) track_->position.x = view_x(current_, 1);
}

void ChallengeTrack::advance(std::function<void()> on_arrival) {
    const Group marker = mark_next();
    marker->set_scale(0.5);

    Scope& scope = scene_.scope();
    scope.after(kMarkerAtMs, [marker] { marker->visible = true; });
    scope.tween(marker, {.time = kMarkerMs, .delay = kMarkerAtMs, .scale = 1});
    scope.after(kMarkerAtMs + kMarkerMs, [this] { zoom_in(); });
    // The walk ends at 2300 ms, so `on_arrival` runs while the zoom, under way from 1100 to 3100
    // ms, still goes on.
    scope.tween(rider_, {.time = kWalkMs,
                         .delay = kWalkAtMs,
                         .x = kStep * current_,
                         .easing = Easing::out_quint,
                         .on_complete = std::move(on_arrival)});
}

void ChallengeTrack::stand_on_next() {
    mark_next()->visible = true;
    rider_->position.x = kStep * current_;
    zoom_in_at_once();
}

void ChallengeTrack::step_back() {
    // Needs a move to undo: on level 0 the index would be out of range and `at` would throw.
    markers_.at(--current_).group->visible = false;
    if (current_ > 0) markers_.at(current_ - 1).box->color = kCurrentColor;
    // A walk still under way would pull the rider away from the place set next.
    scene_.scope().cancel_tweens(rider_);
    rider_->position.x = kStep * current_;
    zoom_out();
}

Group ChallengeTrack::mark_next() {
    if (current_ > 0) markers_.at(current_ - 1).box->color = kPassedColor;
    // The current level's number is also the next one's index; past the last level `at` throws.
    return markers_.at(current_++).group;
}

void ChallengeTrack::add_card(int number, const ChallengeLevel& level) const {
    const LevelTile card(track_, {x_of(number) + 5, kCardY}, level.name);
    // Half size here, so the close view at zoom 2 shows the card at full size.
    card.group->set_scale(1 / kZoom);
    card.add_author_and_likes(level.user, level.like);

    Game& game = scene_.game();
    const Path file = ChallengeRun::folder(game.folders, game.gWS.Challenge_dif) / (level.name + ".jpg");
    // The handler keeps its own copy of `card`, since the local one ends with this call.
    const auto on_answer = [&game, card, owner = Lifetime(scene_.scope())](Answer<Path> picture) {
        if (picture) return card.load_picture_later(game.platform.decoder, game.platform.stage, owner, *picture);
        // A page in place of the picture, from a portal on the way, is as much a failed network as none.
        const ServerError error = picture.error();
        if (error == ServerError::transport || error == ServerError::malformed) game.toast.say("error_network");
    };
    game.server.download_level_picture(scene_.scope(), level.name, Freshness::fresh, file, on_answer);
}

void ChallengeTrack::zoom_in() const {
    move_view({view_x(current_, kZoom), kZoomedY}, kZoom);
}

void ChallengeTrack::zoom_out() const {
    move_view({view_x(current_, 1), 0}, 1);
}

void ChallengeTrack::zoom_in_at_once() const {
    scene_.scope().cancel_tweens(track_);
    track_->position = {view_x(current_, kZoom), kZoomedY};
    track_->set_scale(kZoom);
}

void ChallengeTrack::add_square(int number, int level_count) {
    const Vec2 at{x_of(number), kLineY};
    // With a single level, the first level's colour wins over the last's.
    track_->add_rect(at, {10, 10}, number == 1 ? kFirstLevelColor : number == level_count ? kPassedColor : kBlack);

    const Group marker = track_->add_group(at + Vec2{4, 0});
    markers_.push_back({marker, marker->add_rect({}, {25, 25}, kCurrentColor)});
    add_text(marker, std::to_string(number), {}, 16);
    marker->visible = false;
}

void ChallengeTrack::move_view(Vec2 position, double scale) const {
    // Two moves at once would both write the strip's position and scale, so the newer replaces the
    // older.
    scene_.scope().cancel_tweens(track_);
    scene_.scope().tween(
        track_, {.time = kZoomMs, .x = position.x, .y = position.y, .scale = scale, .easing = Easing::out_quint});
}

}  // namespace kestrane::career
