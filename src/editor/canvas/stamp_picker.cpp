/*
 * Lays the player's objects out as tiles on one long strip and slides that strip sideways to turn
 * pages. The constructor reads the names once, adds a tile for each and opens the page remembered
 * in the shared `gWS.sdv_sel_obj`. A touch drags the strip, and its release ends in `glide_to`,
 * which writes the page back and moves the strip into line. A tap on a tile or on the close image
 * hides the panel first and then calls the owner's callback, if one is set.
 */
#include "editor/canvas/stamp_picker.h"

#include <fmt/format.h>

#include "editor/shelf/shelf.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/look.h"

namespace kestrane::editor {
namespace {

constexpr Vec2 kPanelSize{584, 320};
constexpr Vec2 kWindowSize{580, 316};
constexpr Vec2 kTileSize{100, 60};
constexpr Vec2 kTileSpacing{125, 90};
// With four columns 125 apart this puts the tiles at x -187.5, -62.5, 62.5 and 187.5, evenly about
// the middle.
constexpr Vec2 kFirstTile{-187.5, -95};
constexpr std::size_t kColumns = 4;
constexpr std::size_t kTilesPerPage = 12;
// Equals `kColumns` times the horizontal spacing, so the columns run on evenly from one page to
// the next.
constexpr double kPageWidth = 500;
constexpr double kSwipeDistance = 50;
constexpr double kTurnMs = 500;
constexpr double kReturnMs = 400;

constexpr std::array<Color, 7> kThemeTints{{
    kWhite,
    {0.792, 0.792, 0.815},
    {0.996, 0.898, 0.631},
    {0.607, 0.811, 0.992},
    {0.998, 0.639, 0.407},
    {0.96, 0.874, 1},
    {0.654, 0.862, 0.678},
}};

Color tint_of(int theme) {
    // A negative theme becomes a huge index here, so it falls back to white like one that is too
    // large.
    const auto index = static_cast<std::size_t>(theme);
    return index < kThemeTints.size() ? kThemeTints[index] : kWhite;
}

}  // namespace

StampPicker::StampPicker(Game& game, const Group& parent)
    : game_(game),
      names_(Shelf(game.folders, LevelForm::object).names()),
      view_(parent->add_group(kScreenCentre)),
      scope_(game.platform.clock) {
    const Shape panel = view_->add_rect({}, kPanelSize);
    panel->set_stroke(2, Color::grey(0.501));
    panel->on_touch([this](const TouchEvent& touch) { return on_swipe(touch); });
    view_->on_tap([](const TapEvent&) { return true; });

    strip_ = view_->add_container({}, kWindowSize)->add_group();
    for (std::size_t i = 0; i < names_.size(); ++i) add_tile(i);
    if (names_.empty()) {
        view_->add_text(game.language.get_text("no objects"), {}, 36, kBlack);
    } else {
        page_label_ = view_->add_text("", {0, 140}, 26, kBlack);
        // The clamp needs at least one page, which this branch ensures; it also brings back a
        // remembered page that no longer exists because there are fewer objects now.
        glide_to(std::clamp(game.gWS.sdv_sel_obj, 1, page_count()), 0);
    }

    const Image close = view_->add_image("del.png", {kPanelSize.x / 2, -kPanelSize.y / 2});
    close->set_scale(0.25);
    close->on_touch([](const TouchEvent&) { return true; });
    close->on_tap([this](const TapEvent&) {
        hide();
        if (on_dismissed) on_dismissed();
        return true;
    });
    hide();
}

void StampPicker::add_tile(std::size_t index) {
    const std::string& name = names_[index];
    // Index 17 is place 5 on the second page: column 1, row 1, so x is -187.5 + 500 + 125 = 437.5
    // and y is -95 + 90 = -5.
    const std::size_t on_page = index % kTilesPerPage;
    const std::size_t row = on_page / kColumns, page = index / kTilesPerPage;
    const Vec2 cell{static_cast<double>(on_page % kColumns), static_cast<double>(row)};
    const double page_x = kPageWidth * static_cast<double>(page);
    const Vec2 at = kFirstTile + Vec2{page_x + cell.x * kTileSpacing.x, cell.y * kTileSpacing.y};

    const Image tile = strip_->add_image(kNoPicture, at, kTileSize);
    game_.platform.decoder.show_later(scope_, Shelf(game_.folders, LevelForm::object).picture(name), tile,
                                      1 / game_.platform.stage.points_per_pixel());
    tile->color = tint_of(game_.gWS.theme);
    strip_->add_rect(at, kTileSize, kTransparent)->set_stroke(2.5, kTileGrey);
    strip_->add_text(display_name(name), at - Vec2{0, 44}, 15, kBlack)->fit_width = kTileSpacing.x;
    // The handler keeps a reference into `names_`, so that vector must not change once the tiles
    // exist.
    tile->on_tap([this, &name](const TapEvent&) {
        hide();
        if (on_chosen) on_chosen(name);
        return true;
    });
}

bool StampPicker::on_swipe(const TouchEvent& touch) {
    // The first finger down owns the strip until it lifts; other fingers are ignored meanwhile.
    if (touch.phase == TouchPhase::began && (!finger_ || finger_ == touch.id)) {
        touch.take_focus();
        finger_ = touch.id;
        // With the strip at -500 and the finger at 100 the grip is 600, so a finger moved to 40
        // puts the strip at -560, without a jump at the start.
        grip_ = touch.position.x - strip_->position.x;
        // A glide still running would otherwise go on moving the strip under the finger.
        scope_.cancel_tweens(strip_);
    }
    if (finger_ != touch.id) return true;
    strip_->position.x = touch.position.x - grip_;
    if (!touch.is_over()) return true;

    finger_.reset();
    const int page = game_.gWS.sdv_sel_obj;
    // Measured from where the touch began; 50 or less either way, or a swipe past the first or
    // last page, glides back to the current page.
    const double swipe = touch.position.x - touch.start.x;
    if (swipe < -kSwipeDistance && page < page_count()) {
        glide_to(page + 1, kTurnMs);
    } else if (swipe > kSwipeDistance && page > 1) {
        glide_to(page - 1, kTurnMs);
    } else {
        glide_to(page, kReturnMs);
    }
    return true;
}

void StampPicker::glide_to(int page, double time_ms) {
    game_.gWS.sdv_sel_obj = page;
    page_label_->text = fmt::format("{}/{}", page, page_count());
    // Pages count from 1, so page 1 rests at x 0 and page 3 at -1000.
    scope_.tween(strip_, {.time = time_ms, .x = -kPageWidth * (page - 1), .easing = Easing::out_quart});
}

int StampPicker::page_count() const {
    // Rounds up: 12 names make one page, 13 make two, and none make zero.
    return static_cast<int>((names_.size() + kTilesPerPage - 1) / kTilesPerPage);
}

}  // namespace kestrane::editor
