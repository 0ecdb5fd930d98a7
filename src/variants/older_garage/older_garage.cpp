/*
 * Lets the player step through skins, colours, heads and vehicles with arrows, and shows the
 * outcome on a live rider figure. An arrow for skin, colour or head changes look_ and then runs
 * apply, which saves the look and redraws stand, pictures and locks from it. Colour and head also
 * keep a viewed entry that may run ahead into locked ones, while look_ takes the chosen one. The
 * vehicle goes its own way, through gWS.veh and its own file. The gold count is read once, on
 * entry, and decides what is open.
 */
#include "variants/older_garage/older_garage.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "shell/ui/button.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "variants/older_look/theme_copies.h"

namespace kestrane::variants {
namespace {

constexpr int kVehicles = 3;
constexpr int kLastHead = 13;  ///< the challenge's, which can be looked at and not chosen
constexpr double kSelectorX = 560, kPictureShare = 0.3;
constexpr double kSkinY = 110, kColorY = 190, kHeadY = 270;
constexpr Vec2 kArrowSize{40, 70};
constexpr double kBareHeadRadius = 24;
constexpr double kArrowGap = 75;
constexpr Vec2 kVehiclePlace{170, 230};
constexpr Vec2 kPhoneBack{324, 56.16}, kTabletBack{226.8, 39.312};

// An unreadable file counts as empty text, and text without a whole number gives vehicle 1. So
// does a number outside 1 to 3: a stored 7 reads as 1.
int stored_vehicle(const Folders& folders) {
    TextReader reader(read_file(folders.documents / "veh", kLargestStateFile).value_or(""));
    const int vehicle = whole_number(reader.read_number()).value_or(1);
    return vehicle >= 1 && vehicle <= kVehicles ? vehicle : 1;
}

/// The file holds a thirteenth head that can never be chosen: it reads as the first.
OlderLook stored_look(const Folders& folders) {
    OlderLook look = OlderLook::load(folders);
    if (look.load_head > kLastHead - 1) look.load_head = 1;
    return look;
}

}  // namespace

// Without a gold count the padlock stands alone: medal and label are hidden, and the label keeps
// its old text unseen.
void OlderGarage::LockMarks::show(bool locked, std::optional<int> gold) {
    lock->visible = locked;
    medal->visible = label->visible = locked && gold.has_value();
    if (gold) label->text = fmt::format("x{}", *gold);
}

OlderGarage::OlderGarage(Game& game)
    : Scene(game),
      look_(stored_look(game.folders)),
      color_{look_.load_color, look_.load_color},
      head_{look_.load_head, look_.load_head},
      gold_(older_gold_count(game.folders)),
      selectors_(view()->add_group()),
      stand_(game.platform.clock, game.platform.random, view()) {
    // The stand has already put its groups into the view from the initializer list, so a cover
    // added now would hide the figure unless it went to the back.
    add_cover(view(), kWhite)->to_back();
    const Texts& texts = game.language;
    gWS.Nzoloto = gold_;
    gWS.veh = stored_vehicle(game.folders);
    add_theme_copies(view(), gWS.theme, Layout(game).origin.y);
    add_text(view(), texts.get_text("Character"), {400, 40}, 38, kBlack);

    // Skins have no locks, so this steps look_ directly and stops at both ends.
    const Group skin = add_selector(texts.get_text("skin:"), kSkinY, [this](int step) {
        look_.load_man = std::clamp(look_.load_man + step, 1, OlderLook::kSkins);
    });
    // The bare look has no picture of its own: a plain head stands under it.
    skin->add_circle({}, kBareHeadRadius, kBlack);
    skin_picture_ = skin->add_image("customize/head_0.png", {});
    skin_picture_->set_scale(kPictureShare);

    const Group color = add_selector(texts.get_text("color:"), kColorY, [this](int step) {
        // The chosen colour stops at the highest open one, while the viewed colour may go on to
        // the last. With 10 gold, colour 2 stays chosen while colour 3 is shown locked.
        step < 0 ? color_.left() : color_.right(highest_open_color(gold_), OlderLook::kColors);
        look_.load_color = color_.chosen;
    });
    color_square_ = color->add_rect({}, {60, 60});
    color_lock_ = {color->add_image("zamok.png", {}, Vec2{40, 48}), color->add_image("1st.png", {30, 20}, Vec2{20, 20}),
                   add_text(color, "", {0, 40}, 16, kBlack)};

    const Group head = add_selector(texts.get_text("head:"), kHeadY, [this](int step) {
        // The viewed head may reach 13, but highest_open_head keeps the chosen one at 12 or below.
        step < 0 ? head_.left() : head_.right(highest_open_head(gold_), kLastHead);
        look_.load_head = head_.chosen;
    });
    bare_head_ = head->add_circle({}, kBareHeadRadius, kBlack);
    head_picture_ = head->add_image("customize/head_1.png", {});
    head_picture_->set_scale(kPictureShare);
    head_lock_ = {head->add_image("zamok.png", {}, Vec2{40, 48}), head->add_image("1st.png", {30, 20}, Vec2{20, 20}),
                  add_text(head, "", {0, 40}, 16, kBlack)};
    challenge_text_ = add_text(head, "   100%\nChallenge", {0, 40}, 13, kBlack);

    add_vehicle_selector();
    add_back();
    // Positions inside the group shrink with it: the selector column at 560 lands at 90 + 0.8 *
    // 560 = 538.
    if (gWS.ipad) {
        selectors_->position = {90, 60};
        selectors_->set_scale(0.8);
    }
    // Must come last, since it writes to the pictures, marks and texts made above.
    apply();
}

// Builds a row with a label and two arrows and returns an inner group at the row's centre for the
// caller's pictures. That group is added after the arrows, so its contents are drawn over them.
Group OlderGarage::add_selector(const std::string& label, double y, const std::function<void(int step)>& arrow) {
    const Group row = selectors_->add_group({kSelectorX, y});
    add_text(row, label, {-kArrowGap - 30, 0}, 28, kBlack, Align::right);
    for (const int step : {-1, 1}) {
        const Image button = row->add_image("cn.png", {step * kArrowGap, 0}, kArrowSize);
        if (step < 0) button->rotation = 180;
        // The callback keeps its own copy of arrow, because the caller's function object is gone
        // once the constructor moves on.
        Button(button, [this, arrow, step] {
            arrow(step);
            apply();
        });
    }
    return row->add_group();
}

void OlderGarage::add_vehicle_selector() {
    const Texts& texts = game_.language;
    const Group row = selectors_->add_group(kVehiclePlace);
    add_text(row, texts.get_text("vehicle:"), {0, -130}, 28, kBlack);
    row->add_rect({}, {188, 188}, Color::grey(100.0 / 255));
    vehicle_picture_ = row->add_image(fmt::format("icV{}.png", gWS.veh), {});
    vehicle_picture_->set_scale(0.6 * 2);
    for (const int step : {-1, 1}) {
        const Image button = row->add_image("cn.png", {step * 130.0, 0}, kArrowSize);
        if (step < 0) button->rotation = 180;
        Button(button, [this, step] {
            // The look is untouched here, so apply is not needed: the number goes straight to the
            // file that stored_vehicle reads on the next visit.
            gWS.veh = std::clamp(gWS.veh + step, 1, kVehicles);
            write_file(game_.folders.documents / "veh", fmt::format("{}\n", gWS.veh));
            vehicle_picture_->set_picture(fmt::format("icV{}.png", gWS.veh));
        });
    }
}

void OlderGarage::add_back() {
    const Layout layout(game_);
    const Vec2 size = layout.tablet ? kTabletBack : kPhoneBack;
    const Image back = view()->add_image("button/back_r.png", layout.bottom_left({size.x / 2, 440}), size);
    Button(
        back, [this] { leave(); }, [back](bool pressed) { back->color = pressed ? kPink : kWhite; });
}

// Brings stored look, stand and selectors into line with look_, color_ and head_. Pictures and
// colours follow the chosen entry, locks follow the viewed one.
void OlderGarage::apply() {
    look_.save(game_.folders);
    const RiderColors colors = look_.colors();
    stand_.set_colors(colors);
    color_square_->color = colors.front;
    // An entry without a threshold counts as needing 0 gold and is open. With 15 gold, colour 3
    // needs 20, so the square gives way to the padlock and "x20".
    const bool color_locked = gold_for_color(color_.viewed).value_or(0) > gold_;
    color_square_->visible = !color_locked;
    color_lock_.show(color_locked, gold_for_color(color_.viewed));

    head_picture_->set_picture(fmt::format("customize/head_{}.png", look_.load_head));
    const bool challenge_locked = head_.viewed == kLastHead && !gWS.Challenge;
    const bool head_locked = challenge_locked || gold_for_head(head_.viewed).value_or(0) > gold_;
    head_picture_->visible = bare_head_->visible = !head_locked;
    bare_head_->color = colors.front;
    // The challenge head has no price in gold, so its padlock comes without a medal and the
    // challenge text takes the label's place.
    head_lock_.show(head_locked, challenge_locked ? std::nullopt : gold_for_head(head_.viewed));
    challenge_text_->visible = challenge_locked;

    // Skin 2 gives head_14 and skin 3 gives head_15, the same heads the stand puts on these skins.
    skin_picture_->set_picture(look_.load_man == 1 ? "customize/head_0.png"
                                                   : fmt::format("customize/head_{}.png", 12 + look_.load_man));
    stand_.set_head_and_skin(look_.load_head, look_.load_man);
}

void OlderGarage::leave() {
    // OlderList reads sdv as the offset of its page's first row, so such a list opens on its first
    // page again.
    gWS.sdv = 0;
    stand_.stop();
    switch (gWS.perexod) {
        case Perexod::playlevels: return change_scene("selectlevelGame");
        case Perexod::online: return change_scene("selectlevelInet");
        case Perexod::favorites: return change_scene("selectlevelFavorites");
        case Perexod::editor: return change_scene("selectlevelEdit");
        default: return;
    }
}

}  // namespace kestrane::variants
