/*
 * Fills a scroll view with one card per entry, either all at once or one by one on timers. Cards
 * are built strictly in order, so the number of built cards tells which comes next and which
 * positions can be used. When the last is built, the row marks the worn card and scrolls to it.
 * Mark and focus are two separate positions, and both are painted in one pass over the built
 * cards.
 */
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
constexpr std::string_view kPlaceholder = "customize/race.png";
constexpr double kPlaceholderScale = 0.14;
/// Room after the last card, whose end the screen would cut off otherwise.
constexpr double kEndMargin = 148;

/// A focused card that leaves the band between these is scrolled back in.
constexpr double kBandLeft = 150, kBandRight = 650, kBandRightRest = 620;
constexpr double kFocusScrollMs = 150;

double x_of(int position) {
    return kCardSpacing * position;
}

}  // namespace

// Builds nothing yet: `scroll_` is empty until show().
CardStrip::CardStrip(Game& game, Group parent, Listener on_tap, StripStyle style)
    : game_(game),
      parent_(std::move(parent)),
      style_(style),
      on_tap_(std::move(on_tap)),
      staging_(game.platform.clock) {}

void CardStrip::show(std::vector<Entry> entries, const collection::Outfit& outfit, Staging staging) {
    // First of all, since builds still pending from an earlier row would work on the lists
    // replaced below.
    staging_.renew();
    const bool square_screen = game_.gWS.ipad && game_.gWS.aspectRatio;
    scroll_.emplace(game_.platform.clock, parent_, Vec2{400, square_screen ? kCentreYOnSquareScreen : kCentreY}, kSize);
    // The cards run on to the edges of a screen that is wider than the strip.
    scroll_->view()->clip.reset();

    entries_ = std::move(entries);
    outfit_ = outfit;
    cards_.clear();
    holders_.clear();
    const int count = static_cast<int>(entries_.size());
    // Under every card, so that a card built late covers its placeholder and no other.
    for (int position = 1; staging.card_ms > 0 && position <= count; ++position) {
        scroll_->content()->add_image(kPlaceholder, {x_of(position), kCardY})->set_scale(kPlaceholderScale);
    }
    // Holders are made up front, in order and hidden, so that the stacking doesn't depend on when
    // a card is built.
    for (int position = 1; position <= count; ++position) {
        holders_.push_back(scroll_->content()->add_group());
        holders_.back()->visible = false;
    }
    scroll_->set_content_width(content_width());
    // Cleared before any build, so that open_on_worn() can tell a card marked meanwhile from none.
    focused_ = 0;
    marked_ = 0;

    if (staging.card_ms <= 0) {
        while (size() < count) build_next();
        return open_on_worn();
    }
    // build_next() would throw on an empty list.
    if (count == 0) return;
    build_next();
    if (count == 1) return open_on_worn();
    for (int position = 2; position <= count; ++position) {
        // With 40 ms and four cards, the builds come at 0, 40, 80 and 120 ms, and the last one
        // opens the row.
        staging_.after(staging.card_ms * (position - 1), [this, count] {
            build_next();
            if (size() == count) open_on_worn();
        });
    }
}

void CardStrip::build_next() {
    const int position = size() + 1;
    const Entry& listed = entries_.at(position - 1);
    const Group& holder = holders_.at(position - 1);
    const std::string label =
        listed.name == kCustomName ? game_.language.get_text(kCustomName) : std::string(listed.name);
    // From here on size() counts this card, so entry() and card() accept its position. The
    // reference holds only until the next card is added, hence the button below captures the
    // position.
    const collection::Card& added =
        cards_.emplace_back(collection::add_card(holder, {x_of(position), kCardY}, label, listed.piece, outfit_));
    if (listed.lock) collection::add_lock_mark(added, *listed.lock, style_.medal_caption);
    Button(
        added.frame, [this, position] { on_tap_(position); }, [](bool) {});
    holder->visible = true;
}

double CardStrip::content_width() const {
    return x_of(static_cast<int>(entries_.size())) + kEndMargin;
}

void CardStrip::open_on_worn() {
    // A card chosen while a staged row was coming in keeps its mark.
    mark(marked_ != 0 ? marked_ : position_of_worn(outfit_));
    // Reads `marked_` after mark() has settled it; with no worn card it is 0, and the row opens at
    // its start.
    scroll_->scroll_to(opening_offset(x_of(marked_), content_width()));
}

Node CardStrip::spot(int position) const {
    // `position` must be at least 1, as card() throws for 0.
    if (position <= size()) return card(position).frame;
    return position <= static_cast<int>(holders_.size()) ? Node(holders_[position - 1]) : Node();
}

void CardStrip::repaint_first(const collection::Outfit& outfit) const {
    if (const Entry* first = entry(1)) collection::draw_card_figure(card(1).figure, first->piece, outfit);
}

void CardStrip::mark(int position) {
    marked_ = position;
    paint_marks();
}

void CardStrip::focus(int position, bool at_once) {
    focused_ = position;
    paint_marks();
    // Position 0 takes the focus away without scrolling. This also covers a call before show(),
    // when there is no scroll view.
    if (entry(position) == nullptr) return;

    const double x = x_of(position);
    const double shown_x = x + scroll_->content_x();
    const double time_ms = at_once ? 0 : kFocusScrollMs;
    // Card 7 lies at 770: in an unscrolled row that is beyond 650, so the content moves to -150
    // and the card comes to rest at 620.
    if (shown_x > kBandRight) scroll_->scroll_to(kBandRightRest - x, time_ms);
    if (shown_x < kBandLeft) scroll_->scroll_to(kBandLeft - x, time_ms);
}

int CardStrip::position_of_worn(const collection::Outfit& outfit) const {
    // Searches built cards only, so a staged row gives a full answer once it is complete.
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
        // The mark outranks the focus: a card with both has a pink frame and a white name, but is
        // still enlarged.
        card(position).name->color = focused && !marked ? kPink : kWhite;
        card(position).group->set_scale(focused ? kPressedScale : 1);
    }
}

double opening_offset(double x, double content_width) {
    const double past_middle = x - kSize.x / 2;
    // Twelve cards make a width of 1468. Card 6, at 660, is 210 past the middle and gives -210;
    // card 12, at 1320, is 870 past it, too near the end, and gives -631; card 2 lies before the
    // middle and gives 0.
    if (past_middle > 0 && past_middle < content_width - 937) return -past_middle;
    return past_middle > 300 ? 837 - content_width : 0;
}

}  // namespace kestrane::garage
