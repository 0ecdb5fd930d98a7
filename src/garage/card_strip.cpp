#include "garage/card_strip.h"

#include "collection/cards/card_figure.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"

namespace kestrane::garage {
namespace {

constexpr Vec2 kSize{900, 150};
constexpr double kCentreY = 340, kCentreYOnSquareScreen = 380;
constexpr double kCardSpacing = 110, kCardY = 80;
/// Room after the last card, whose end the screen would cut off otherwise.
constexpr double kEndMargin = 148;

/// A focused card that leaves the band between these is scrolled back in.
constexpr double kBandLeft = 150, kBandRight = 650, kBandRightRest = 620;
constexpr double kFocusScrollMs = 150;

double x_of(int position) {
    return kCardSpacing * position;
}

}  // namespace

CardStrip::CardStrip(Game& game, Group parent, Listener on_tap, StripStyle style)
    : game_(game), parent_(std::move(parent)), style_(style), on_tap_(std::move(on_tap)) {}

void CardStrip::show(std::vector<Entry> entries, const collection::Outfit& outfit) {
    const bool square_screen = game_.gWS.ipad && game_.gWS.aspectRatio;
    scroll_.emplace(game_.platform.clock, parent_, Vec2{400, square_screen ? kCentreYOnSquareScreen : kCentreY}, kSize);
    // The cards run on to the edges of a screen that is wider than the strip.
    scroll_->view()->clip.reset();

    entries_ = std::move(entries);
    cards_.clear();
    for (int position = 1; position <= size(); ++position) {
        const Entry& listed = *entry(position);
        const std::string label =
            listed.name == kCustomName ? game_.language.get_text(kCustomName) : std::string(listed.name);
        const collection::Card& added = cards_.emplace_back(
            collection::add_card(scroll_->content(), {x_of(position), kCardY}, label, listed.piece, outfit));
        if (listed.lock) collection::add_lock_mark(added, *listed.lock, style_.medal_caption);
        Button(
            added.frame, [this, position] { on_tap_(position); }, [](bool) {});
    }
    const double width = x_of(size()) + kEndMargin;
    scroll_->set_content_width(width);

    focused_ = 0;
    mark(position_of_worn(outfit));
    scroll_->scroll_to(opening_offset(x_of(marked_), width));
}

void CardStrip::repaint_first(const collection::Outfit& outfit) const {
    if (const Entry* first = entry(1)) collection::draw_card_figure(card(1).figure, first->piece, outfit);
}

void CardStrip::mark(int position) {
    marked_ = position;
    paint_marks();
}

void CardStrip::focus(int position) {
    focused_ = position;
    paint_marks();
    if (entry(position) == nullptr) return;

    const double x = x_of(position);
    const double shown_x = x + scroll_->content_x();
    if (shown_x > kBandRight) scroll_->scroll_to(kBandRightRest - x, kFocusScrollMs);
    if (shown_x < kBandLeft) scroll_->scroll_to(kBandLeft - x, kFocusScrollMs);
}

int CardStrip::position_of_worn(const collection::Outfit& outfit) const {
    for (int position = 1; position <= size(); ++position) {
        if (outfit.has(entry(position)->piece)) return position;
    }
    return 0;
}

const Entry* CardStrip::entry(int position) const {
    return position >= 1 && position <= size() ? &entries_[position - 1] : nullptr;
}

void CardStrip::paint_marks() const {
    for (int position = 1; position <= size(); ++position) {
        const bool marked = position == marked_;
        const bool focused = position == focused_;
        card(position).frame->color = marked ? kPink : kBlack;
        card(position).name->color = focused && !marked ? kPink : kWhite;
        card(position).group->set_scale(focused ? kPressedScale : 1);
    }
}

double opening_offset(double x, double content_width) {
    const double past_middle = x - kSize.x / 2;
    if (past_middle > 0 && past_middle < content_width - 937) return -past_middle;
    return past_middle > 300 ? 837 - content_width : 0;
}

}  // namespace kestrane::garage
