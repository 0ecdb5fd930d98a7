/*
 * Runs the garage: requests from the frame, the cards and the swatch change the outfit, which is
 * saved and then shown again. The look in effect and a locked piece being tried on are held apart,
 * and shown() lays one over the other. The preview draws from the stored look, so a change has to
 * be saved before show_outfit() is called. The open tab, the vehicle and the card cursor are kept
 * in the shared game state.
 */
#include "garage/garage_scene.h"

#include <algorithm>

#include "garage/coloring.h"
#include "garage/lock_notes.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/dialog.h"
#include "shell/ui/toast.h"

namespace kestrane::garage {
namespace {

using collection::Category;
using collection::Outfit;
using collection::OwnedCards;

constexpr Vec2 kLockInfoBelowSwatch{0, 50};

}  // namespace

// The members build on one another in their declared order: the strip and the swatch need the
// frame's content, and the lock text takes its place from the swatch's square. The rules are kept
// by reference and must outlive the scene.
GarageScene::GarageScene(Game& game, const GarageRules* rules, Entrance entrance)
    : Scene(game, entrance),
      rules_(*rules),
      frame_(*this,
             {.open_tab = [this](const Tab& tab) { open_tab(tab); },
              .switch_mode = [this] { switch_mode(); },
              .change_vehicle = [this](int step) { change_vehicle(step); },
              .leave = [this] { swatch_.close_picker(); },
              .other_key = [this](std::string_view key) { on_key(key); }},
             rules_.glitch_bars, rules_.keys.tabs_need_row),
      strip_(
          game, frame_.content(), [this](int position) { choose(position); }, rules_.strip),
      swatch_(*this, frame_.content(), [this](Color color) { recolor(color); }),
      lock_info_(frame_.content()->add_group(swatch_.square()->to_screen() + kLockInfoBelowSwatch)),
      outfit_(Outfit::load(game.folders, gWS.veh)) {
    // Mended before the save below, so that the file gets parts that the vehicle has cards for.
    outfit_.vehicle = with_known_parts(outfit_.vehicle);
    standing_.complete_cups = collection::complete_cups(game.folders);
    gWS.veh = outfit_.vehicle.vehicle;
    if (!unseen()) outfit_.save(game.folders);

    const bool first_visit = game.setting.h_customize_1 != Help::seen;
    // Read before open_tab(), which sets the cursor back to 1.
    const int cursor = gWS.sel_customize_card;
    open_tab(first_visit ? tabs_of(GarageMode::rider).front() : tab(), !unseen(), !rebuilt());
    // Built anew for another shape of the window, the garage keeps its focus on the card, and its picker open.
    if (rebuilt() && strip_.entry(cursor)) {
        gWS.sel_customize_card = cursor;
        if (gWS.gamepad) strip_.focus(cursor, true);
    }
    swatch_.reopen_picker_if_carried();
    // The lesson waits for a garage that the player sees.
    if (first_visit && !unseen()) offer_lesson();
}

void GarageScene::open_tab(const Tab& tab, bool saves, bool staged) {
    // The picker closes while the old tab is still the open one: a last colour reported here goes
    // through recolor(), which paints the part of the current tab. After frame_.select() it would
    // land on the new tab's part.
    swatch_.close_picker();
    tried_on_.reset();
    frame_.select(tab);

    const std::vector<Entry> entries = collect_entries(saves);
    const auto is_worn = [this](const Entry& entry) { return outfit_.has(entry.piece); };
    // A vehicle can wear a skin that the list leaves out or that its player no longer has a card
    // for. It then falls back to the default skin, before the strip is shown, so that the cards
    // and the outfit agree.
    if (tab.category == Category::skin_bike && std::none_of(entries.begin(), entries.end(), is_worn)) {
        outfit_.vehicle.skin = VehicleLook().skin;
        if (saves) outfit_.save(game_.folders);
    }
    strip_.show(entries, outfit_, staged && tab.category == Category::skin ? rules_.skin_row : Staging{});
    gWS.sel_customize_card = 1;
    if (gWS.gamepad) strip_.focus(gWS.sel_customize_card);

    if (tab.mode == GarageMode::rider) {
        gWS.rgb = color_of(outfit_.rider.colors, tab.category);
        swatch_.set_color(gWS.rgb);
    }
    show_outfit();
}

std::vector<Entry> GarageScene::collect_entries(bool records) {
    // Medal points and level are read afresh for each listing, while the complete cups are read
    // once, in the constructor.
    standing_.medal_points = game_.hud.medal_points();
    standing_.player_level = game_.hud.player_level();
    std::vector<Entry> entries =
        list_entries(tab().category, gWS.veh, OwnedCards::load(game_.folders), standing_, rules_.listing);
    if (records) OwnedCards::record(game_.folders, collected_names(entries));
    return entries;
}

void GarageScene::switch_mode() {
    open_tab(tabs_of(gWS.customize == GarageMode::rider ? GarageMode::vehicle : GarageMode::rider).front());
}

void GarageScene::change_vehicle(int step) {
    swatch_.close_picker();
    // Vehicles count from 1 and wrap round at both ends. Of nine, 9 and a step of 1 give (8 + 1 +
    // 9) % 9 + 1 = 1, and 1 and a step of -1 give (0 - 1 + 9) % 9 + 1 = 9. Adding the count keeps
    // the remainder from going negative.
    gWS.veh = (gWS.veh - 1 + step + kVehicleCount) % kVehicleCount + 1;
    const VehicleLook stored = VehicleLook::load(game_.folders, gWS.veh);
    outfit_.vehicle = with_known_parts(stored);
    // The preview draws from the vehicle's file, so a part it has no picture of is mended there.
    if (outfit_.vehicle != stored && !unseen()) outfit_.vehicle.save(game_.folders);
    outfit_.vehicle.save_as_current(game_.folders);
    // The cards of the vehicle mode belong to one vehicle, so they are listed anew. The rider's
    // cards stay as they are, and only the mark goes back from a tried-on piece to the worn one.
    if (gWS.customize == GarageMode::vehicle) return open_tab(tab());

    tried_on_.reset();
    strip_.mark(strip_.position_of_worn(outfit_));
    show_outfit();
}

void GarageScene::choose(int position) {
    // The position must have a card; choose_by_key() checks that for the keys. The lock is looked
    // at before the price, so a locked item is never put up for sale.
    const Entry& entry = *strip_.entry(position);
    if (entry.lock && !rules_.tries_on_locked) {
        game_.dialog.show_alert(scope(), lock_notice(game_.language, *entry.lock), {game_.language.get_text("okay")});
        return;
    }
    if (entry.price > 0) return offer(position);
    if (entry.lock) {
        tried_on_ = entry.piece;
        // The preview needs a stored look, so the mix with the locked piece is saved as the try-on
        // copy. outfit_ and its own file are left out of it.
        shown().save(game_.folders, LookCopy::try_on);
        show_lock_info(lock_info_, *entry.lock);
    } else {
        select(position);
    }
    strip_.mark(position);
    show_outfit();
}

void GarageScene::offer(int position) {
    // A copy, because the answer comes later and the strip may by then have replaced its entries.
    const Entry entry = *strip_.entry(position);
    const Texts& texts = game_.language;
    const std::string question = texts.get_text("want_to_buy") + std::string(entry.name) + "?";
    game_.dialog.show_alert(scope(), question, {texts.get_text("buy_store_b1"), texts.get_text("store_editor_b3")},
                            [this, entry, position](int button) {
                                // Only button 2 buys; any other answer changes nothing.
                                if (button != 2) return;
                                if (gWS.money < entry.price) {
                                    scope().after(20, [this] { game_.toast.say("not_enough_money"); });
                                    return;
                                }
                                game_.hud.add_money(-entry.price);
                                // Recorded before open_tab() lists the tab again: the item then
                                // counts as owned and comes back without a price.
                                OwnedCards::record(game_.folders, {entry.name});
                                select(position);
                                open_tab(tab());
                            });
}

// Saves but does not redraw; the callers follow it with show_outfit() or open_tab().
void GarageScene::select(int position) {
    tried_on_.reset();
    outfit_ = outfit_.with(strip_.entry(position)->piece);
    outfit_.save(game_.folders);
}

void GarageScene::show_outfit() {
    const bool rider = tab().mode == GarageMode::rider;
    const bool custom = rider ? shown().rider.skin == kCustomRiderSkin : shown().vehicle.skin == kCustomVehicleSkin;
    // Part tabs belong to the custom look. With a finished skin on, the skin tab hides them, also
    // when that skin is only being tried on; a part tab that is already open keeps them.
    const bool has_parts = custom || !is_skin(tab().category);
    frame_.show_part_tabs(has_parts);
    swatch_.set_visible(rider && has_parts);
    lock_info_->visible = tried_on_.has_value();
    frame_.draw_preview(tried_on_ ? LookCopy::try_on : LookCopy::in_effect);
}

void GarageScene::recolor(Color color) {
    // A finished skin has its own colours, so a colour reported while one is shown is dropped.
    if (shown().rider.skin != kCustomRiderSkin) return;
    outfit_.rider.colors = painted(outfit_.rider.colors, tab().category, color);
    outfit_.rider.save(game_.folders);
    // This can run every 50 ms during a drag, so the figure on screen is recoloured in place and
    // not drawn again.
    frame_.preview().set_colors(outfit_.rider.colors);
    strip_.repaint_first(outfit_);
}

void GarageScene::on_key(std::string_view key) {
    int& cursor = gWS.sel_customize_card;
    if (key == keys::left || key == keys::right) step_by_key(key == keys::left ? -1 : 1);
    if (key == keys::yes) {
        const bool by_item = rules_.keys.chooses_by_item && !is_skin(tab().category);
        choose_by_key(by_item ? position_of_item(cursor) : cursor);
    }
    if (key == keys::f && gWS.customize == GarageMode::rider) swatch_.toggle();
}

void GarageScene::step_by_key(int step) {
    const GarageKeyRules& rules = rules_.keys;
    int& cursor = gWS.sel_customize_card;
    // A step that is refused leaves the cursor where it was, and the focus is set again all the
    // same. With a lowest cursor of 0, a step left from card 1 goes to 0 and the next one stays
    // there; without that rule the cursor moves only onto a position that has a card.
    const int next = cursor + step;
    if (step < 0 && rules.lowest_cursor) {
        cursor = std::max(next, rules.lowest_cursor(tab().category));
    } else if (step > 0 && rules.right_needs_item) {
        if (position_of_item(next) != 0) cursor = next;
    } else if (strip_.entry(next)) {
        cursor = next;
    }
    strip_.focus(cursor);
}

int GarageScene::position_of_item(int number) const {
    // Ids are text, so item 4 is looked for as "4", and the first card that matches wins.
    const std::string id = std::to_string(number);
    for (int position = 1; position <= strip_.size(); ++position) {
        if (strip_.entry(position)->piece.id() == id) return position;
    }
    return 0;
}

/// Only a tap tries a locked item on.
void GarageScene::choose_by_key(int position) {
    const Entry* entry = strip_.entry(position);
    // The cursor may rest below the first card, or hold the number of an item that this tab does
    // not list.
    if (entry == nullptr) return;
    if (entry->lock) return game_.toast.show(lock_notice(game_.language, *entry->lock));
    choose(position);
    strip_.focus(position);
}

void GarageScene::offer_lesson() {
    // Card 2 is the first catalogue skin, since the list puts the custom card ahead of it.
    constexpr int kStickmanCard = 2;
    tutorial::introduce(game_, "customize 1",
                        {.owner = scope(),
                         .icons_skin = strip_.spot(kStickmanCard),
                         .skin = frame_.rider_tabs(),
                         .MenuColor = swatch_.square()->parent(),
                         .vehicleb = frame_.mode_button(),
                         .select_R = frame_.next_arrow(),
                         .start = [this] { switch_mode(); },
                         .start2 = [this] { change_vehicle(1); }});
}

void register_scenes(Game& game) {
    add_scene<GarageScene>(game, "customize");
}

}  // namespace kestrane::garage
