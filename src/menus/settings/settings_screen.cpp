/*
 * Shows the settings as bars that work by touch and by keys. A switch is a pointer to a bool
 * member of SettingFile: a press flips that member in file_, copies some of them to gWS for the
 * running game, and repaints the bar. The switches' new values reach the disk in leave_for, which
 * saves before it changes the scene. A new language or key binding leaves for this same scene, so
 * that every text and row is built again. Up, down and yes go to the key mapping while it is open,
 * otherwise to the column of switches.
 */
#include "menus/settings/settings_screen.h"

#include "platform/display/stage.h"
#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/ui/key_navigation.h"

namespace kestrane::menus {
namespace {

/// Makes room for the key hints below a visible Back button.
constexpr double kHintRoom = 31;

}  // namespace

SettingsScreen::SettingsScreen(Game& game)
    : Scene(game),
      layout_(game),
      content_(view()->add_group()),
      file_(SettingFile::load(game.folders)),
      key_mapping_(*this) {
    // A file without a language takes the one in use, so switch_language has a value to compare
    // and the next save writes it.
    file_.language_set = file_.language_set.value_or(gWS.language);
    game.hud.hide();
    add_backdrop(*this);
    add_title_bar(content_, layout_, game.language.get_text("SETTINGS"));
    add_switches();
    add_other_buttons();
    start_keys();
}

void SettingsScreen::add_switches() {
    // For the keys' sake, all six stand in one column.
    const int top = gWS.gamepad ? 6 : 4;
    // Rows count upward, so top - 1 is one place lower. With a gamepad the switches fill rows 6 to
    // 1 on the right; otherwise they take rows 4 to 1 there and rows 3 and 2 on the left. The
    // order of the calls is the order of the focus.
    add_switch(&SettingFile::sounds, "sounds.png", right_place(top));
    add_switch(&SettingFile::music, "music.png", right_place(top - 1));
    add_switch(&SettingFile::blood_on, "blood_l.png", right_place(top - 2));
    add_switch(&SettingFile::ghost_on, "ghost.png", right_place(top - 3));
    if (gWS.gamepad) {
        add_switch(&SettingFile::slowmotion, "slow_motion_r.png", right_place(2));
        add_switch(&SettingFile::inversion, "invert_color_r.png", right_place(1));
    } else {
        add_switch(&SettingFile::slowmotion, "slow_motion.png", left_place(3));
        add_switch(&SettingFile::inversion, "invert_color.png", left_place(2));
    }
}

void SettingsScreen::add_switch(Switch value, std::string_view picture, Vec2 at) {
    const Image bar = add_bar(picture, at);
    // Reads the member each time it runs, so the same function serves the first painting and the
    // one after each flip.
    const auto paint = [this, bar, value] { bar->color = file_.*value ? kPink : kWhite; };
    const auto release = [this, value, paint] {
        flip(value);
        paint();
    };
    paint();
    switches_.emplace_back(bar, release, swelling(bar));
}

void SettingsScreen::add_other_buttons() {
    const Image language = add_bar("language.png", left_place(1));
    const auto next_language = [this] { switch_language(); };
    Button(language, next_language, swelling(language));

    // With a gamepad all switches stand on the right and row 2 on the left is free; otherwise
    // switches hold rows 3 and 2, and this bar goes above them.
    const Button control(add_bar("control.png", left_place(gWS.gamepad ? 2 : 4)), [this] {
        game_.sounds.menu_yes_play();
        leave_for("setup_control");
    });
    Backb_ = Button(add_bar("main_menu_l.png", right_place(0)), [this] {
        game_.sounds.menu_no_play();
        leave_for("menu");
    });
    // Hiding the node leaves Backb_ itself in place for the pause key, which calls press() on it
    // directly.
    control.node()->visible = Backb_.node()->visible = !gWS.load_pc;
}

Image SettingsScreen::add_bar(std::string_view picture, Vec2 at) const {
    return content_->add_image(game_.language.get_btn(picture), at, layout_.button_size());
}

/// On a desktop the scale shows the key focus instead.
Button::Look SettingsScreen::swelling(const Node& bar) const {
    // Captured by value, because the returned function outlives the parameter.
    return [bar, desktop = gWS.load_pc](bool pressed) {
        if (!desktop) bar->set_scale(pressed ? kPressedScale : 1);
    };
}

Vec2 SettingsScreen::left_place(int row) const {
    // The same row seen in a mirror: a bar centred 150 from the right edge comes out 150 from the
    // left edge.
    const Vec2 mirrored = right_place(row);
    return {kContentSize.x - mirrored.x, mirrored.y};
}

Vec2 SettingsScreen::right_place(int row) const {
    // Subtracting moves the row up. left_place takes its height from here, so both columns rise
    // together.
    return layout_.right_button(row) - Vec2{0, gWS.gamepad && !gWS.load_pc ? kHintRoom : 0};
}

void SettingsScreen::start_keys() {
    game_.Kn.start_button_init(scope(), {.back = [this] { Backb_.press(); },
                                         .key_down = [this](std::string_view key) { on_key_down(key); },
                                         .key_up = [this](std::string_view key) { on_key_up(key); },
                                         .paint_focus = [this] { paint_focus(); }});
    if (!gWS.gamepad) return;

    const Texts& texts = game_.language;
    const KeyHint select{keys::yes, texts.get_text("select")}, control{keys::camera, texts.get_text("control")};
    const KeyHint window_mode{keys::f, ""};
    // A desktop build hides Back, so the strip tells the way out.
    const std::vector<KeyChip> HB = gWS.load_pc
                                        ? add_h_b(content_, layout_, hint_row::kWithLanguage,
                                                  {select, {keys::pause, texts.get_text("back")}, control, window_mode})
                                        : add_h_b(content_, layout_, hint_row::kPlain, {select, control, window_mode});
    // The window mode hint must stay last in both lists: its text is left empty above, and is
    // found by that place and filled in here.
    window_mode_hint_ = HB.back().txt;
    show_window_mode();
}

void SettingsScreen::on_key_down(std::string_view key) {
    // These two keys come first, so they act whether or not the key mapping is open.
    if (key == keys::pause) return Backb_.press();
    if (key == keys::camera) return key_mapping_.toggle();

    int& cursor = game_.Kn.select_menu_settings;
    if (key == keys::yes)
        return key_mapping_.is_open() ? key_mapping_.setup_button() : switches_.at(cursor - 1).press();
    if (key != keys::up && key != keys::down) return;

    const int step = key == keys::up ? -1 : 1;
    if (key_mapping_.is_open()) return key_mapping_.move_focus(step);
    // The focus counts from 1 while switches_ counts from 0, hence at(cursor - 1) above. The clamp
    // keeps that index within the list: with six switches, down from 6 stays at 6.
    cursor = std::clamp(cursor + step, 1, static_cast<int>(switches_.size()));
    paint_focus();
}

void SettingsScreen::on_key_up(std::string_view key) {
    if (key == keys::f) switch_window_mode();
    if (key == keys::l) switch_language();
    // Each released key is offered to the panel, which takes it only while its prompt shows. The
    // rebuilt screen then reads the new binding into its row.
    if (key_mapping_.contr_set(key)) leave_for("setting");
}

void SettingsScreen::paint_focus() {
    int slot = 0;
    for (const Button& button : switches_) {
        // Scale marks the focus and colour marks on or off, so a bar can show both at once.
        button.node()->set_scale(++slot == game_.Kn.select_menu_settings ? kPressedScale : 1);
    }
    key_mapping_.paint_focus();
}

void SettingsScreen::flip(Switch value) {
    const bool on = file_.*value = !(file_.*value);
    // Sounds, inversion and music also change the running game at once; the other three switches
    // change only file_ here.
    if (value == &SettingFile::sounds) gWS.sounds = on;
    if (value == &SettingFile::inversion) gWS.inversionColor = on;
    if (value == &SettingFile::music) {
        gWS.music = on;
        on ? game_.sounds.start_menu_music() : game_.sounds.fade_out_menu_music();
    }
    play_click(on);
}

void SettingsScreen::play_click(bool on) {
    on ? game_.sounds.menu_yes_play() : game_.sounds.menu_no_play();
}

void SettingsScreen::switch_language() {
    // Russian gives way to English, and anything else to Russian.
    gWS.language = file_.language_set == Language::russian ? Language::english : Language::russian;
    file_.language_set = gWS.language;
    play_click(gWS.language == Language::russian);
    leave_for("setting");
}

void SettingsScreen::switch_window_mode() {
    game_.control_dat.full = !game_.control_dat.full;
    // The flag is kept with the key bindings, not in file_, so leave_for would not save it.
    game_.save_control();
    show_window_mode();
}

void SettingsScreen::show_window_mode() {
    // The hint tells what the key will do next, not the present state: while full is set, it
    // offers the window.
    window_mode_hint_->text =
        game_.language.get_text(game_.control_dat.full ? "window mode" : "full screen           ");
}

void SettingsScreen::leave_for(std::string_view scene) {
    file_.save(game_.folders);
    change_scene(scene);
}

}  // namespace kestrane::menus
