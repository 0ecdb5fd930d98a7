// The scene "customize", where the player dresses the rider and the nine vehicles.
#pragma once

#include "garage/card_strip.h"
#include "garage/color_swatch.h"
#include "garage/garage_frame.h"
#include "shell/scene.h"

namespace kestrane::garage {

/// How the keys move along the cards and the tabs. The cursor is `gWS.sel_customize_card`.
struct GarageKeyRules {
    /// q and e step the tabs only while the row of further tabs shows; otherwise whatever the garage shows.
    bool tabs_need_row = true;
    /// How far left the cursor goes on a tab; below the first card no card has the focus. Null: the first card.
    int (*lowest_cursor)(collection::Category tab) = nullptr;
    /// Right steps onto the next card only when the tab lists the item whose number that card's position is.
    bool right_needs_item = false;
    /// Outside the skin rows, space chooses the item whose number the cursor holds, not the card at its position.
    bool chooses_by_item = false;
};

/// What sets one garage apart from another.
struct GarageRules {
    ListingRules listing;
    /// A tap tries a locked item on; otherwise it only says what unlocks it.
    bool tries_on_locked = true;
    GlitchBarLengths glitch_bars;
    StripStyle strip;
    /// How the rider's skins come into their row.
    Staging skin_row;
    GarageKeyRules keys;
};

inline constexpr GarageRules kUsualGarage{};

/// Every choice is saved as it is made.
class GarageScene : public Scene {
public:
    explicit GarageScene(Game& game, const GarageRules* rules = &kUsualGarage, Entrance entrance = Entrance::shown);

private:
    /// With `saves` off, the player's files stay as they are; with `staged` off, a row that comes in card by card
    /// stands whole at once.
    void open_tab(const Tab& tab, bool saves = true, bool staged = true);
    /// What it shows unlocked becomes the player's when `records` is on.
    std::vector<Entry> collect_entries(bool records);
    void switch_mode();
    void change_vehicle(int step);

    void choose(int position);
    /// An unlocked item with a price is bought before it is worn.
    void offer(int position);
    void select(int position);
    void show_outfit();
    void recolor(Color color);

    void on_key(std::string_view key);
    void step_by_key(int step);
    void choose_by_key(int position);
    /// The card of the item numbered `number` on the open tab, or 0.
    int position_of_item(int number) const;
    void offer_lesson();

    const Tab& tab() const { return tab_in(gWS.customize, gWS.sel_vk); }
    /// What the preview wears.
    collection::Outfit shown() const { return tried_on_ ? outfit_.with(*tried_on_) : outfit_; }

    const GarageRules& rules_;
    GarageFrame frame_;
    CardStrip strip_;
    ColorSwatch swatch_;
    Group lock_info_;

    collection::Standing standing_;
    /// The look in effect. A locked piece is kept beside it, so that no save can take it along.
    collection::Outfit outfit_;
    std::optional<collection::Piece> tried_on_;
};

void register_scenes(Game& game);

}  // namespace kestrane::garage
