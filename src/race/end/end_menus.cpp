/*
 * Builds the column of buttons, the row of icons and the desktop's key hints for a ride that is
 * paused or over, and answers presses and keys on them. Buttons and icons are made once, in the
 * constructor; from then on on_menu follows the ride's menu, first setting what is visible, then
 * placing it, then sliding the buttons in. A change of the window's shape repeats the sizing and
 * placing alone. The focused entry is a number counted from 1 in the order of menu_entries; it is
 * kept in the game's state, moved by on_key and drawn by paint_focus.
 */
#include "race/end/end_menus.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/key_hints.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

using ride::Menu;

/// The column's four rows, from the top, on a phone and on a tablet or desktop.
constexpr double kPhoneColumnX = 638, kTabletColumnX = 687;
// place_column picks from these by row number less one.
constexpr std::array<double, 4> kPhoneRows{237, 299, 361, 423};
constexpr std::array<double, 4> kTabletRows{291, 334.5, 378.5, 422.5};

/// Buttons slide in from this far to the right, each in its own time (milliseconds).
constexpr double kSlideDistance = 600;
// All slides start at the same moment, so the longer times are what makes the lower buttons arrive
// later. Quit takes longer still when there is a third button above it.
constexpr double kSlideNext = 500, kSlideResume = 500, kSlideRestart = 600, kSlideEdit = 700, kSlideThird = 800;
constexpr double kSlideQuitAfterThird = 900, kSlideQuit = 800;

/// The icon row along the bottom left: icon sizes and steps in points. Beside the tablet column (a desktop's too)
/// the icons are smaller.
struct IconRowLook {
    double size, step, count_size;
};
constexpr IconRowLook kPhoneIcons{54, 66, 26};
constexpr IconRowLook kTabletIcons{36, 48, 18};
/// The leaderboard's icon stands in the corner, and the others follow from `kIconRowLeft` on. A desktop has its key
/// hints below them, so its row is higher; a 4:3 tablet's stands further right.
constexpr double kLeaderboardX = 20;
/// From an icon's centre to where a message about its press starts, low enough to rise clear of the rank panel.
constexpr Vec2 kMessageOffset{50, -20};
constexpr double kIconRowLeft = 40;
constexpr double kIconRowY = 440;
constexpr double kDesktopRise = 18;
constexpr double kSquareTabletShift = 50;

/// Key hints along the bottom edge of a desktop.
constexpr double kHintsY = 462;
constexpr double kHintsLeft = 24;
constexpr double kHintGap = 20;

/// The author's nick on the bar of the author button.
constexpr double kNickMargin = 14;

/// Frames into a run after which the editor's key opens the editor.
constexpr int kEditKeyFrames = 10;

// The key has two uses, which on_key tells apart: while no menu is open its release can open the
// editor, and in a menu its press starts the replay.
constexpr std::string_view kReplayKey = "p";

Element element_of(race::Entry entry) {
    switch (entry) {
        case race::Entry::resume: return Element::resume;
        case race::Entry::restart: return Element::restart;
        case race::Entry::next: return Element::next;
        case race::Entry::third: return Element::third;
        case race::Entry::quit: return Element::quit;
    }
    // Reached only by a value outside the enum.
    return Element::quit;
}

// Asked for anew at each use, because the answer can change with the window's shape.
const IconRowLook& icon_look(const Game& game) {
    return Layout(game).tablet ? kTabletIcons : kPhoneIcons;
}

/// An icon's place on the screen, for its `x` on the 800 by 480 one.
Vec2 icon_place(const Game& game, double x) {
    const GameState& gWS = game.gWS;
    const double shift = gWS.ipad && gWS.aspectRatio ? kSquareTabletShift : 0;
    // For x 40 this starts from the point 40, 440; a desktop raises it to 40, 422, and a 4:3
    // tablet moves it to 90, 440.
    return Layout(game).bottom_left({x + shift, kIconRowY - (gWS.load_pc ? kDesktopRise : 0)});
}

}  // namespace

// The handlers and buttons made here hold `this`, and the connections last as long as the scene's
// scope. The object must therefore stay in place, neither moved nor destroyed, while that scope
// can still call it.
EndMenus::EndMenus(ride::Ride& ride, MenuActions actions)
    : ride_(ride),
      kind_(RideKind::of(ride.game.gWS)),
      actions_(std::move(actions)),
      column_(ride.layers.resultGroup->add_group()),
      icon_row_(ride.layers.resultGroup->add_group()),
      pause_hints_(ride.layers.resultGroup->add_group()),
      end_hints_(ride.layers.resultGroup->add_group()) {
    add_column();
    add_icons();
    add_key_hints();
    // Nothing has been announced yet, so the parts just built are given the look of a ride without
    // a menu by hand. It needs the column, icons and hints to exist.
    on_menu(Menu::none);
    Scope& scope = ride.scene.scope();
    ride.menu_opened.connect(scope, [this](Menu menu) { on_menu(menu); });
    ride.game.platform.stage.reshaped.connect(scope, [this] { follow_shape(); });
    ride.game.platform.input.key.connect(scope, [this](const KeyEvent& key) { on_key(key); });
}

void EndMenus::add_column() {
    const Texts& language = ride_.game.language;
    add_entry(race::Entry::resume, language.get_btn("resume_l.png"), [this] { ride_.resume(); });
    add_entry(race::Entry::restart, language.get_btn("restart_l.png"), [this] {
        // A press that is refused here has still made its sound, as add_entry plays it before it
        // runs the action.
        if (acts_in_menu()) ride_.restart();
    });
    add_entry(race::Entry::next, language.get_btn("next.png"), [this] {
        if (allows(race::Entry::next) && actions_.next) actions_.next();
    });
    // Without an action the button is not built at all, and show_buttons makes the same test to
    // time the quit button.
    if (actions_.third) add_third();
    add_entry(race::Entry::quit, language.get_btn("quit.png"), [this] { quit(); });
}

void EndMenus::add_third() {
    const Texts& language = ride_.game.language;
    // This test comes first, so a ride that also meets the next one gets the editor and not the
    // deletion.
    if (kind_.own()) return add_entry(race::Entry::third, language.get_btn("editor.png"), actions_.third);
    if (kind_.perexod == Perexod::my) {
        return add_entry(race::Entry::third, language.get_btn("delete_level_l.png"), actions_.third);
    }
    // Another player's level: the author's nick on a bar, which leads to the author's levels.
    const Layout layout(ride_.game);
    const bool inverted = ride_.setup.settings.inversion;
    const Group bar = column_->add_group();
    const Shape back = bar->add_rect({}, layout.button_size(), inverted ? kWhite : kBlack);
    // The bar is centred on its group, so its left edge is at minus half its width. On a button
    // 200 wide the nick starts at -86 and is fitted into 172, which leaves the margin free at both
    // ends.
    const Text nick =
        add_text(bar, display_name(ride_.game.gWS.user_nick), {-layout.button_size().x / 2 + kNickMargin, 0},
                 layout.tablet ? 24 : 38, inverted ? kBlack : kWhite, Align::left);
    nick->fit_width = layout.button_size().x - 2 * kNickMargin;
    third_text_ = nick;
    const auto act = [this] {
        ride_.game.sounds.menu_yes_play();
        actions_.third();
    };
    const Color plain = nick->color;
    // The colour is restored in two steps: `plain` undoes the pink of the press, then paint_focus
    // puts the highlight back if this entry has the focus.
    entries_.push_back({race::Entry::third, bar, Button(back, act, [this, nick, plain](bool pressed) {
                            nick->color = pressed ? kPink : plain;
                            if (!pressed) paint_focus();
                        })});
}

void EndMenus::add_entry(race::Entry entry, std::string_view picture, std::function<void()> action) {
    // The empty position is only a start: place_column sets the real one from the constructor's
    // on_menu.
    const Image image = column_->add_image(picture, {}, Layout(ride_.game).button_size());
    image->filter = ride_.setup.picture_filter();
    const auto act = [this, action = std::move(action)] {
        ride_.game.sounds.menu_yes_play();
        action();
    };
    entries_.push_back({entry, image, Button(image, act)});
}

void EndMenus::add_icons() {
    // The order of these calls is the order of the icons on the screen, since add_icon appends to
    // icons_ and place_icons walks through it. An icon that is not made stays null, which later
    // code has to check for.
    if (kind_.ranked() && actions_.leaderboard) leaderboard_ = add_icon("lader.png", actions_.leaderboard);
    if (!kind_.race() && actions_.replay) replay_ = add_icon("replay_b.png", actions_.replay);
    if (kind_.perexod == Perexod::online && actions_.subscribe)
        subscribe_ = add_icon("favorites.png", actions_.subscribe);
    if ((kind_.perexod == Perexod::online || kind_.race()) && actions_.like) {
        // The icon and its count are made together, so a test of like_ covers both.
        like_ = add_icon("i_like.png", actions_.like);
        const IconRowLook& look = icon_look(ride_.game);
        like_count_ =
            add_text(icon_row_, "0", like_->position + Vec2{look.size * 0.7, 0}, look.count_size, kWhite, Align::left);
    }
}

Image EndMenus::add_icon(std::string_view picture, const std::function<void()>& action) {
    const IconRowLook& look = icon_look(ride_.game);
    Image icon = icon_row_->add_image(picture, icon_place(ride_.game, kIconRowLeft), Vec2{look.size, look.size});
    icons_.push_back(icon);
    icon->filter = ride_.setup.picture_filter();
    // This Button is not kept, unlike those in entries_, because on_key calls an icon's action
    // directly; by key it therefore runs without this sound.
    Button(icon, [this, action] {
        ride_.game.sounds.menu_yes_play();
        action();
    });
    return icon;
}

Vec2 EndMenus::beside(const Image& icon) const {
    // The icon must exist. One at 40, 440 gives 90, 420.
    return icon->position + kMessageOffset;
}

// Only adds to the group, so follow_shape has to clear it before calling this again.
void EndMenus::add_key_hints() {
    if (!ride_.game.gWS.load_pc) return;
    const Texts& language = ride_.game.language;
    std::vector<KeyHint> pause{{keys::yes, language.get_text("select")}, {keys::pause, language.get_text("back")}};
    if (kind_.ranked() && !kind_.race()) pause.push_back({keys::camera, language.get_text("comments")});
    if (kind_.perexod == Perexod::online) pause.push_back({keys::f, language.get_text("subscribed")});
    lay_hints(pause_hints_, pause);
}

/// Only the keys of what the end menu shows.
void EndMenus::show_end_hints() {
    if (!ride_.game.gWS.load_pc) return;
    const Texts& language = ride_.game.language;
    // Reads the icons' visibility, so on_menu must have set it for the new menu before the hints
    // are made.
    const auto shown = [](const Image& icon) { return icon && icon->visible; };
    std::vector<KeyHint> end;
    if (shown(replay_)) end.push_back({kReplayKey, language.get_text("replay")});
    if (shown(leaderboard_)) end.push_back({keys::camera, language.get_text("comments")});
    if (shown(subscribe_)) end.push_back({keys::f, language.get_text("subscribed")});
    if (shown(like_)) end.push_back({keys::l, language.get_text("i like")});
    end.push_back({keys::yes, language.get_text("select")});
    if (!kind_.published()) end.push_back({ride_.game.control_dat.rest, language.get_text("restart")});
    // The hints are made afresh each time, and without this the old ones would stay underneath.
    end_hints_->clear();
    lay_hints(end_hints_, end);
}

void EndMenus::lay_hints(const Group& layer, const std::vector<KeyHint>& hints) const {
    double x = kHintsLeft;
    for (const KeyHint& hint : hints) {
        const KeyChip chip = add_key_chip(layer, Layout(ride_.game).bottom_left({x, kHintsY}), hint, kWhite);
        // A chip is placed by the centre of its cap, so it moves right by half the cap to begin at
        // x. With a cap 30 wide and a text that ends 70 from the centre, the first chip is centred
        // at 24 + 15 = 39, its text ends at 109 and the next chip begins at 129.
        chip.group->position.x += chip.cap->size.x / 2;
        x += chip.cap->size.x / 2 + right_edge(chip.txt) + kHintGap;
    }
}

// Some entries share a row, such as resume and next, so the column depends on shows leaving only
// one of them visible in a given menu.
void EndMenus::place_column(Menu menu) {
    const Layout layout(ride_.game);
    const bool shifted = kind_.own() || kind_.published();
    // Here restart drops to row 3, which frees row 2 for next on a level that is not the player's
    // own.
    const bool challenge_end = kind_.challenge && menu == Menu::ended && endfinal != EndFinal::more;
    for (const Entry& entry : entries_) {
        int row = 4;
        switch (entry.entry) {
            case race::Entry::resume: row = shifted ? 1 : 2; break;
            case race::Entry::restart: row = shifted && !challenge_end ? 2 : 3; break;
            case race::Entry::next: row = kind_.own() ? 1 : 2; break;
            case race::Entry::third: row = 3; break;
            case race::Entry::quit: row = 4; break;
        }
        // Row 3 on a phone is the point 638, 361, which the layout then ties to the bottom right
        // corner.
        const Vec2 at =
            layout.tablet ? Vec2{kTabletColumnX, kTabletRows[row - 1]} : Vec2{kPhoneColumnX, kPhoneRows[row - 1]};
        entry.node->position = layout.bottom_right(at);
    }
}

/// Those shown stand side by side, from the left.
void EndMenus::place_icons() {
    const IconRowLook& look = icon_look(ride_.game);
    double x = icon_place(ride_.game, kIconRowLeft).x;
    for (const Image& icon : icons_) {
        if (!icon->visible) continue;
        // A hidden icon takes up no room, but the leaderboard's does although it stands apart. On
        // a phone, before any shift, it is at 20 and the next icon at 40 + 66 = 106; without it
        // that icon is at 40.
        icon->position.x = icon == leaderboard_ ? icon_place(ride_.game, kLeaderboardX).x : x;
        x += look.step;
    }
    // The count follows its icon, which may just have moved; the factor is the one that add_icons
    // uses.
    if (like_) like_count_->position.x = like_->position.x + look.size * 0.7;
}

void EndMenus::on_menu(Menu menu) {
    const auto apply = [&](const Node& node, Element element) {
        if (!node) return;
        // An empty answer means that this menu has no say over the element, which stays as it was.
        if (const std::optional<bool> shown = shows(element, menu, kind_, endfinal)) node->visible = *shown;
    };
    for (const Entry& entry : entries_) apply(entry.node, element_of(entry.entry));
    apply(leaderboard_, Element::leaderboard);
    apply(replay_, Element::replay);
    apply(subscribe_, Element::subscribe);
    apply(like_, Element::like);
    if (like_) like_count_->visible = like_->visible;
    apply(pause_hints_, Element::pause_hints);
    apply(end_hints_, Element::end_hints);

    // The coins and medal points stand where the thresholds are while the game is paused.
    if (menu == Menu::none || menu == Menu::pause) ride_.layers.medalLineGroup->visible = menu == Menu::none;
    // Visibility has to be settled by now, as the icons close up over hidden ones and the end
    // hints name only what is shown. The slide comes last because it ends at the places set here.
    place_column(menu);
    place_icons();
    if (menu == Menu::finished || menu == Menu::ended || menu == Menu::race_over) show_end_hints();
    // Menu::race_over is left out, as on_key moves no focus there either.
    if (menu == Menu::none || menu == Menu::pause || menu == Menu::finished || menu == Menu::ended) {
        highlight_first();
    }
    if (menu == Menu::pause || menu == Menu::finished || menu == Menu::ended) show_buttons();
}

/// The ride goes on when the window changes shape, and its menus stand where they would on a ride entered at it.
void EndMenus::follow_shape() {
    const Vec2 button_size = Layout(ride_.game).button_size();
    for (const Entry& entry : entries_) {
        // An entry that is a group rather than a picture gives null here and is passed over.
        if (const Image image = entry.node.as<ImageNode>()) image->size = button_size;
        // A slide still under way would carry its entry on to where it stood at the old shape.
        ride_.scene.scope().cancel_tweens(entry.node);
    }
    const double icon_size = icon_look(ride_.game).size;
    for (const Image& icon : icons_) {
        icon->size = {icon_size, icon_size};
        // Only the height is set here; place_icons works out x below, once the sizes are right.
        icon->position.y = icon_place(ride_.game, kIconRowLeft).y;
    }
    if (like_) like_count_->position.y = like_->position.y;
    pause_hints_->clear();
    add_key_hints();
    // Calling on_menu instead would send the focus back to the first entry and play the slide
    // again, though the menu has not changed.
    const Menu menu = ride_.menu();
    place_column(menu);
    place_icons();
    if (menu == Menu::finished || menu == Menu::ended || menu == Menu::race_over) show_end_hints();
}

void EndMenus::show_buttons() {
    const bool has_third = static_cast<bool>(actions_.third);
    for (const Entry& entry : entries_) {
        double time = kSlideQuit;
        switch (entry.entry) {
            case race::Entry::resume: time = kSlideResume; break;
            case race::Entry::restart: time = kSlideRestart; break;
            case race::Entry::next: time = kSlideNext; break;
            case race::Entry::third: time = kind_.own() ? kSlideEdit : kSlideThird; break;
            case race::Entry::quit: time = has_third ? kSlideQuitAfterThird : kSlideQuit; break;
        }
        // The entry's present place is taken as the end of its slide, so place_column must have
        // run just before. In the middle of an earlier slide the entry would otherwise stop
        // wherever it happened to be. One that belongs at 638 starts from 1238.
        const double x = entry.node->position.x;
        entry.node->position.x += kSlideDistance;
        ride_.scene.scope().tween(entry.node, {.time = time, .x = x, .easing = Easing::out_quint});
    }
}

void EndMenus::highlight_first() {
    // Set even when nothing is drawn, so that the keys start from the first entry in any case.
    ride_.game.Kn.select_menu_game = 1;
    paint_focus();
}

void EndMenus::paint_focus() const {
    const std::vector<race::Entry> order = menu_entries(ride_.menu(), kind_, endfinal);
    const int focus = ride_.game.Kn.select_menu_game;
    const bool painting = ride_.game.gWS.gamepad;
    for (const Entry& entry : entries_) {
        // The number may lie outside the present list, as menus differ in length, so it is checked
        // before it is used as an index. Without a gamepad no entry is highlighted, though the
        // focus itself still moves by key.
        const bool focused = painting && focus >= 1 && focus <= std::ssize(order) && order[focus - 1] == entry.entry;
        // The nick's bar shows the focus by its text colour and its scale, the picture buttons
        // through ss_btn.
        if (entry.entry == race::Entry::third && third_text_) {
            (*third_text_)->color = focused ? kPink : ride_.setup.settings.inversion ? kBlack : kWhite;
            entry.node->set_scale(focused ? kPressedScale : 1);
        } else {
            ss_btn(entry.node, focused);
        }
    }
}

void EndMenus::on_key(const KeyEvent& key) {
    Game& game = ride_.game;
    // A key held down counts once, and an open dialog keeps the keys from the menus behind it.
    if (!game.gWS.load_pc || key.repeat || game.dialog.is_open()) return;
    const Menu menu = ride_.menu();
    if (menu == Menu::none) {
        const bool edit_key = key.released() && key.name == kReplayKey && kind_.own();
        // The count must be past the limit: 10 frames are too few and 11 are enough.
        if (edit_key && ride_.timAd() > kEditKeyFrames && !game.gWS.tutorial_show && actions_.third) actions_.third();
        return;
    }
    const bool in_menus = menu == Menu::pause || menu == Menu::finished || menu == Menu::ended;
    if (in_menus && !ride_.menuBusy) {
        const int count = static_cast<int>(menu_entries(menu, kind_, endfinal).size());
        int& focus = game.Kn.select_menu_game;
        if (key.pressed() && key.name == keys::up) focus = std::max(1, focus - 1);
        // The focus stops at either end and does not wrap: with four entries, down on 4 stays on
        // 4. An empty list keeps it at 1, which the check before press then refuses.
        if (key.pressed() && key.name == keys::down) focus = std::min(std::max(count, 1), focus + 1);
        if (key.pressed() && (key.name == keys::up || key.name == keys::down)) paint_focus();
        // Arrows act when pressed, but the choice is made on release.
        if (key.released() && key.name == keys::yes) {
            const std::vector<race::Entry> order = menu_entries(menu, kind_, endfinal);
            if (focus >= 1 && focus <= std::ssize(order)) press(order[focus - 1]);
        }
    }
    // The icons' keys act on the press alone. An icon that is missing or hidden has no working
    // key, so the keys match what the player sees.
    if (!key.pressed()) return;
    const auto shown = [](const Image& icon) { return icon && icon->visible; };
    if (key.name == kReplayKey && shown(replay_)) actions_.replay();
    if (key.name == keys::camera && in_menus && shown(leaderboard_)) actions_.leaderboard();
    if (key.name == keys::l && shown(like_)) actions_.like();
    if (key.name == keys::f && shown(subscribe_)) actions_.subscribe();
    if (key.name == keys::d && in_menus && kind_.perexod == Perexod::my && actions_.download) actions_.download();
}

// Goes through the entry's own Button, so that a key does what a tap does. An entry that was never
// built is not found, and nothing happens.
void EndMenus::press(race::Entry entry) const {
    for (const Entry& each : entries_) {
        if (each.entry == entry) return each.button.press();
    }
}

bool EndMenus::acts_in_menu() const {
    const Menu menu = ride_.menu();
    return !ride_.menuBusy && (menu == Menu::pause || menu == Menu::finished || menu == Menu::ended);
}

bool EndMenus::allows(race::Entry entry) const {
    // Next has its own rule, which depends on the kind of ride and how it ended as well as on the
    // menu; the rest share the test for the three menus.
    if (entry == race::Entry::next) return !ride_.menuBusy && next_acts(ride_.menu(), kind_, endfinal);
    return acts_in_menu();
}

void EndMenus::quit() {
    Game& game = ride_.game;
    // A player who has not logged in gives up the nick on the way out.
    if (!game.gWS.login) {
        game.playerGroup->visible = false;
        game.gWS.nick = kNobody;
    }
    if (acts_in_menu()) ride_.leave_level(quit_scene(kind_), 0);
}

}  // namespace kestrane::race
