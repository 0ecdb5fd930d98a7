#include "shell/furniture/tile_pages.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/scene.h"

namespace kestrane {
namespace {

constexpr double kFirstColumnX = 180, kLastColumnX = 620;
/// One page's width about the middle of the screen: the columns of the pages beside it stand a page further on, and
/// would otherwise peek in at the edges. As tall as three screens, since a list may move down.
constexpr Box kPageWindow = Box::around(kScreenCentre, {TilePages::kPageWidth, 3 * kContentSize.y});
constexpr Vec2 kTileStep{220, 145};
/// A focused tile that leaves this band of the screen is scrolled into view.
constexpr double kViewLeft = 150, kViewRight = 650;
/// A drag must be longer than this to turn the page.
constexpr double kSwipeDistance = 50;

constexpr double kSettleMs = 400;
constexpr double kFocusScrollMs = 150;

int page_of(int number) {
    return (number - 1) / TilePages::kTilesPerPage + 1;
}

double offset_of(int page) {
    return -TilePages::kPageWidth * (page - 1);
}

Group page_window(const Group& parent) {
    const Group window = parent->add_group();
    window->clip = kPageWindow;
    return window;
}

}  // namespace

TilePages::TilePages(Scene& scene, const Group& parent, Options options)
    : scene_(scene),
      options_(std::move(options)),
      group_(parent->add_group()),
      strip_(page_window(group_)->add_group()),
      page_bar_(scene.scope(), group_) {
    const double offset = std::min(0.0, std::exchange(scene.game().gWS.selectSlideX, 0));
    strip_->position.x = offset;
    page_ = 1 - static_cast<int>(std::floor(offset / kPageWidth + 0.5));
    page_bar_.group()->visible = false;

    scene.view()->on_touch([this](const TouchEvent& touch) {
        on_touch(touch);
        return false;
    });
}

TilePages::~TilePages() {
    if (scene_.game().platform.scenes.carried()) scene_.game().gWS.selectSlideX = offset_of(page_);
}

void TilePages::set_tile_count(int count) {
    tile_count_ = count;
    // The remembered offset may be that of a longer list.
    if (const int last = std::max(1, page_count()); page_ > last) {
        page_ = last;
        strip_->position.x = offset_of(last);
    }
    page_bar_.group()->visible = true;
    page_bar_.mark(page_, page_count());
}

const LevelTile& TilePages::add_tile(int number, std::string_view name) {
    remove_tile(number);
    const GridCursor cell = GridCursor::on_tile(number, kColumns);
    const Vec2 at{kFirstColumnX + kTileStep.x * (cell.x - 1), options_.top_y + kTileStep.y * (cell.y - 1)};
    const LevelTile& tile = tiles_.try_emplace(number, strip_, at, name).first->second;
    tile.make_pressable([this, number] { options_.on_open(number); });
    return tile;
}

void TilePages::remove_tile(int number) {
    if (const auto removed = tiles_.extract(number)) removed.mapped().group->remove();
}

void TilePages::on_key(std::string_view key) {
    if (key == keys::yes && has_tile(cursor().tile(kColumns))) return options_.on_open(cursor().tile(kColumns));
    if (!keys::is_arrow(key)) return;
    // Lets the page that the last key turned to come up first.
    if (options_.on_turn && slide_.active() && (key == keys::left || key == keys::right)) return;

    cursor().move(key, kColumns, [this](int number) { return has_tile(number); });
    paint_focus();
}

void TilePages::paint_focus() {
    if (!has_tile(cursor().tile(kColumns))) cursor() = GridCursor::on_tile((page_ - 1) * kTilesPerPage + 1, kColumns);
    const int number = cursor().tile(kColumns);
    if (!has_tile(number)) return;

    focused_.highlight(false);
    focused_ = tiles_.at(number);
    focused_.highlight(true);
    keep_in_view(number);
}

KeyRules TilePages::key_rules() {
    return {.key_down = [this](std::string_view key) { on_key(key); }, .paint_focus = [this] { paint_focus(); }};
}

void TilePages::remember_place() const {
    scene_.game().gWS.selectSlideX = strip_->position.x;
}

void TilePages::forget_focus() const {
    cursor() = {};
}

void TilePages::on_touch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began && swipes_enabled && tile_count_ > 0 &&
        (!drag_ || drag_->finger == touch.id)) {
        slide_.cancel();
        drag_ = Drag{touch.id, strip_->position.x};
        // With the focus here or on a tile, the release arrives whatever has opened above the list meanwhile.
        if (touch.focus && !*touch.focus) touch.take_focus();
    }
    if (!drag_ || drag_->finger != touch.id) return;

    const double distance = touch.position.x - touch.start.x;
    strip_->position.x = drag_->start_offset + distance;
    if (touch.is_over()) finish_drag(distance);
}

void TilePages::finish_drag(double distance) {
    drag_.reset();
    const int step = !swipes_enabled ? 0 : distance < -kSwipeDistance ? +1 : distance > kSwipeDistance ? -1 : 0;
    const int page = std::clamp(page_ + step, 1, std::max(1, page_count()));
    slide(offset_of(page), page == page_ ? kSettleMs : turn_ms, Easing::out_quart);
    turn_to(page);
}

void TilePages::turn_to(int page) {
    while (page_ != page) {
        page_ += page > page_ ? +1 : -1;
        page_bar_.mark(page_, page_count(), kSettleMs);
        if (options_.on_turn) options_.on_turn(page_);
    }
}

void TilePages::slide(double offset, double time_ms, Easing easing) {
    slide_.cancel();
    slide_ = scene_.scope().tween(strip_, {.time = time_ms, .x = offset, .easing = easing});
}

void TilePages::keep_in_view(int number) {
    const double x = focused_.group->position.x;
    const double on_screen = x + strip_->position.x;
    if (on_screen > kViewRight) slide(kLastColumnX - x, kFocusScrollMs, Easing::linear);
    if (on_screen < kViewLeft) slide(kFirstColumnX - x, kFocusScrollMs, Easing::linear);
    if (options_.on_turn) turn_to(page_of(number));
}

GridCursor& TilePages::cursor() const {
    return scene_.game().Kn.select_level_career;
}

}  // namespace kestrane
