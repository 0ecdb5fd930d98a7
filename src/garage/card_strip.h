// The row of cards under the preview: it scrolls sideways, marks one card pink, and has the keyboard's focus.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "collection/cards/card.h"
#include "garage/listing.h"
#include "platform/time/scope.h"
#include "platform/widgets/scroll_view.h"

namespace kestrane {
class Game;
}

namespace kestrane::garage {

/// How a strip draws its cards.
struct StripStyle {
    collection::MedalCaption medal_caption = collection::MedalCaption::under;
};

/// A row that builds its cards one after another, each over a placeholder. Off when `card_ms` is 0.
struct Staging {
    /// Between one card and the next, in milliseconds; the first card is built at once.
    double card_ms = 0;
};

/// Positions count from 1; 0 is no card. Until a staged row is complete only its built cards have entries.
class CardStrip {
public:
    using Listener = std::function<void(int position)>;

    CardStrip(Game& game, Group parent, Listener on_tap, StripStyle style = {});
    CardStrip(const CardStrip&) = delete;
    CardStrip& operator=(const CardStrip&) = delete;

    /// Replaces the cards, and opens on the one that `outfit` has; a staged row does so once its last card is built.
    void show(std::vector<Entry> entries, const collection::Outfit& outfit, Staging staging = {});
    /// Draws the first card, the custom look or the plain part, in the outfit's colours.
    void repaint_first(const collection::Outfit& outfit) const;

    void mark(int position);
    /// Enlarges the card and scrolls it into view, smoothly unless `at_once`.
    void focus(int position, bool at_once = false);

    /// The cards built so far.
    int size() const { return static_cast<int>(cards_.size()); }
    int position_of_worn(const collection::Outfit& outfit) const;
    /// Null when there is none.
    const Entry* entry(int position) const;
    const collection::Card& card(int position) const { return cards_.at(position - 1); }
    /// What shows the card at `position`: its frame once it is built; before, its holder, hidden until then.
    Node spot(int position) const;

private:
    void build_next();
    void open_on_worn();
    double content_width() const;
    void paint_marks() const;

    Game& game_;
    Group parent_;
    StripStyle style_;
    Listener on_tap_;
    std::optional<ScrollView> scroll_;
    std::vector<Entry> entries_;
    std::vector<collection::Card> cards_;
    /// One per entry; a card is drawn into its holder when it is built.
    std::vector<Group> holders_;
    /// Owns the pending builds of a staged row.
    Scope staging_;
    collection::Outfit outfit_;
    int marked_ = 0;
    int focused_ = 0;
};

/// The scroll position that brings the card at `x` to the middle, or as near to it as the strip's ends allow.
double opening_offset(double x, double content_width);

}  // namespace kestrane::garage
