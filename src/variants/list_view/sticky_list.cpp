/*
 * Builds a column of headers and rows once, then scrolls it by changing the y of its one group.
 * Touches drag the group and set a speed on release; the frame step carries that speed on as a
 * drift, and hands over to a spring tween when the list lies beyond an end. The same step then
 * places the headers for the y that the list has by now. The arithmetic lies in the list_rules
 * functions, while this class keeps the state between events and frames.
 */
#include "variants/list_view/sticky_list.h"

#include <cmath>

#include "platform/display/stage.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

constexpr double kFontSize = 16;
constexpr double kHeaderHeight = 1.5 * kFontSize;
constexpr double kTitleSize = 1.2 * kFontSize;
constexpr double kTitleY = 0.7 * kFontSize;
constexpr double kTitleLeft = 12;
constexpr Color kHeaderBand{0, 0, 0, 100.0 / 255};
constexpr Vec2 kTextPlace{20, 24};

/// A press shows after this long, so that a drag does not flash the row.
constexpr double kHighlightDelayMs = 100;
/// A release within this many points of where the finger came down is a tap.
constexpr double kTapTravel = 10;
/// A fling goes on at a tenth of the finger's last move a millisecond.
constexpr double kFlingShare = 0.1;
constexpr double kSpringMs = 400;

}  // namespace

StickyList::StickyList(Clock& clock, const Group& parent, ListOptions options, double visible_left)
    : options_(std::move(options)), scope_(clock), list_(parent->add_group()) {
    build(visible_left);
    scope_.each_frame([this] { step(); });
}

StickyList::~StickyList() {
    // The group hangs in the parent's tree and its touch handlers capture this, so it must leave
    // the tree with the list.
    list_->remove();
}

void StickyList::build(double visible_left) {
    std::vector<std::string> categories;
    for (const ListRow& row : options_.rows) categories.push_back(row.category);
    if (options_.grouped) {
        settle_order(options_.order, category_runs(categories));
    } else {
        options_.order.clear();
    }
    if (options_.order.empty()) {
        for (std::size_t row = 0; row < options_.rows.size(); ++row) add_item(row, visible_left);
    }
    // Each category gathers its rows wherever they stand, so items can differ in order from rows.
    // Categories A, B, A under the order A, B give items 0, 1, 2 for rows 0, 2, 1; Item::row keeps
    // the index to report.
    for (const std::string& category : options_.order) {
        add_header(category, visible_left);
        for (std::size_t row = 0; row < options_.rows.size(); ++row) {
            if (options_.rows[row].category == category) add_item(row, visible_left);
        }
    }
    list_->position.y = options_.top;
}

void StickyList::add_header(const std::string& category, double visible_left) {
    const Group header = list_->add_group();
    if (options_.header_picture) {
        const Image band = header->add_image(*options_.header_picture);
        band->position = {visible_left + band->width() / 2, band->height() / 2};
    } else {
        const double width = kContentSize.x - 2 * visible_left;
        header->add_rect({visible_left + width / 2, kHeaderHeight / 2}, {width, kHeaderHeight}, kHeaderBand);
    }
    add_text(header, category, {visible_left + kTitleLeft, kTitleY}, kTitleSize, kWhite, Align::left);
    // Stacked once its contents are in, since stack() reads the height. The y it gets is kept as
    // home, while the pinning changes y.
    stack(header);
    header_nodes_.push_back(header);
    headers_.push_back({.home = header->position.y, .height = header->height(), .y = header->position.y});
}

void StickyList::add_item(std::size_t row, double visible_left) {
    Item item{.row = row, .group = list_->add_group()};
    // Rows lie beneath the headers, each later one lower in the stack.
    item.group->to_back();
    if (options_.row_picture) {
        item.normal = item.group->add_image(*options_.row_picture);
        item.normal->position = item.normal->size / 2;
    }
    if (options_.pressed_picture) {
        item.pressed = item.group->add_image(*options_.pressed_picture);
        item.pressed->position = item.pressed->size / 2;
        item.pressed->visible = false;
    }
    if (options_.draw_row) {
        options_.draw_row(item.group, options_.rows[row]);
    } else {
        add_text(item.group, options_.rows[row].text, kTextPlace, kFontSize, kWhite, Align::left);
    }
    item.group->position.x = visible_left;
    stack(item.group);
    const std::size_t index = items_.size();
    // Captures the index and not the item, as items_ may move its elements while it still grows.
    item.group->on_touch([this, index](const TouchEvent& event) { return touch(index, event); });
    items_.push_back(std::move(item));
}

void StickyList::stack(const Node& node) {
    node->position.y = next_y_;
    next_y_ += node->height();
}

bool StickyList::touch(std::size_t index, const TouchEvent& event) {
    const Item& item = items_[index];
    if (event.phase == TouchPhase::began) {
        event.take_focus();
        held_ = index;
        start_y_ = previous_y_ = event.position.y;
        // Cleared so that a press without a move does not repeat the fling before it. Drift and
        // spring stop too, and the finger catches the list where it is.
        delta_ = speed_ = 0;
        drifting_ = false;
        spring_.cancel();
        if (item.pressed)
            highlight_ = scope_.after(kHighlightDelayMs, [this, index] { show_pressed(items_[index], true); });
        return true;
    }
    if (held_ != index) return true;
    if (event.phase == TouchPhase::moved) {
        highlight_.cancel();
        show_pressed(item, false);
        delta_ = event.position.y - previous_y_;
        previous_y_ = event.position.y;
        list_->position.y = dragged(list_->position.y, delta_, options_.top, end());
        return true;
    }
    if (!event.is_over()) return true;
    held_.reset();
    highlight_.cancel();
    show_pressed(item, false);
    event.release_focus();
    last_step_ms_ = scope_.clock().now_ms();
    // A last move of 20 points starts a drift of 2 points a millisecond.
    speed_ = delta_ * kFlingShare;
    drifting_ = true;
    const double travel = event.position.y - start_y_;
    // Both must hold: 9 points of travel that end inside the row are a tap, 10 are not. drifting_
    // stays set even at speed 0, so that the next step still checks whether the list has to spring
    // back.
    if (ptInside(item.group, event.position) && std::abs(travel) < kTapTravel) {
        speed_ = 0;
        if (options_.on_release) options_.on_release(item.row);
    }
    return true;
}

void StickyList::show_pressed(const Item& item, bool pressed) const {
    if (!item.pressed) return;
    item.pressed->visible = pressed;
    if (item.normal) item.normal->visible = !pressed;
}

void StickyList::step() {
    if (drifting_) {
        const double now = scope_.clock().now_ms();
        const Drift next = drift(list_->position.y, speed_, now - std::exchange(last_step_ms_, now));
        list_->position.y = next.y;
        speed_ = next.speed;
        drifting_ = next.goes_on;
        spring_back_if_beyond();
    }
    // Done in every frame, not just while drifting, because a finger or the spring moves the list
    // too. headers_ and header_nodes_ run in parallel, one entry per header.
    place_headers(headers_, list_->position.y, options_.top);
    for (std::size_t i = 0; i < headers_.size(); ++i) header_nodes_[i]->position.y = headers_[i].y;
}

void StickyList::spring_back_if_beyond() {
    const std::optional<double> target = spring_target(list_->position.y, options_.top, end());
    if (!target) return;
    // The drift must stop here, or step() would go on writing y against the tween.
    speed_ = 0;
    drifting_ = false;
    spring_ = scope_.tween(list_, {.time = kSpringMs, .y = *target, .easing = Easing::out_quad});
}

// Holds once build() has stacked everything. With a content height of 320, 1000 points of rows and
// a bottom of 48 it is 320 - 1000 - 48 = -728. A short list can give a value greater than
// options_.top.
double StickyList::end() const {
    return kContentSize.y - next_y_ - options_.bottom;
}

}  // namespace kestrane::variants
