#include "menus/main_menu/main_menu.h"

#include "menus/main_menu/contact_strip.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/key_hints.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/toast.h"

namespace kestrane::menus {
namespace {

constexpr int kEntryCount = 5;

struct Column {
    double x;
    double rows[kEntryCount];
};

constexpr Column kPhoneColumn{638, {175, 237, 299, 361, 423}};
constexpr Column kTabletColumn{687, {247, 291, 334.5, 378.5, 422.5}};

constexpr double kSlideDistance = 600;
/// Each button takes a step longer than the one above it.
constexpr double kSlideMs = 500, kSlideStepMs = 100;

constexpr Vec2 kTitleSize{614.4, 93.6};
constexpr Vec2 kTitlePlace{323, 92};
constexpr Vec2 kCreditsPlace{20, 469}, kVersionPlace{792, 468};
constexpr Vec2 kPhoneChestPlace{105, 245}, kTabletChestPlace{105, 285};

}  // namespace

MainMenu::MainMenu(Game& game) : Scene(game), layout_(game), content_(view()->add_group()), account_(*this) {
    game.sounds.start_menu_music();
    if (gWS.load_pc) gWS.theme = 0;

    add_backdrop(*this);
    add_title_and_footer();
    const Vec2 chest_place = layout_.tablet ? kTabletChestPlace : kPhoneChestPlace;
    if (!gWS.off) chest_.emplace(*this, content_, chest_place + Vec2{layout_.origin.x, 0});
    add_entries();
    add_contact_strip(game, content_);
    start_keys();

    follow_account();
    scope().each_frame([this] { follow_account(); });
}

Reshaping MainMenu::reshaping() const {
    const bool waiting = (chest_ && chest_->is_open()) || account_.form().is_open();
    return waiting ? Reshaping::later : Scene::reshaping();
}

void MainMenu::add_title_and_footer() {
    content_->add_image(gWS.load_pc ? "logo.png" : "logo_plus.png", layout_.top_left(kTitlePlace), kTitleSize);
    add_text(content_, game_.language.get_text("credits"), layout_.bottom_left(kCreditsPlace) + layout_.text_offset, 12,
             kBlack, Align::left);
    add_text(content_, "v" + gWS.vergame, layout_.bottom_right(kVersionPlace) + layout_.text_offset, 16, kBlack,
             Align::right);
}

void MainMenu::add_entries() {
    add_entry("career b", "career_img.png", [this] {
        game_.sounds.menu_yes_play();
        if (build_accepted()) change_scene("selectlevelWorld", SceneEffect::fade);
    });
    add_entry("online b", "online_img.png", [this] {
        game_.sounds.menu_yes_play();
        when_reachable([this] {
            if (build_accepted()) change_scene("selectCommunity");
        });
    });
    add_entry("editor b", "editor_img.png", [this] {
        game_.sounds.menu_yes_play();
        if (build_accepted()) change_scene("selectlevelEdit");
    });
    add_entry("settings b", "setting_img.png", [this] {
        game_.sounds.menu_yes_play();
        change_scene("setting");
    });
    if (gWS.load_pc) return add_entry("quit b", "exit_img.png", [this] { ask_to_exit(); });

    const auto to_store = [this] { open_store(); };
    add_entry("store b", "store_img.png", to_store, kGold);
}

void MainMenu::add_entry(std::string_view label_key, std::string_view icon, Button::Action action, Color tint) {
    const Column& column = layout_.tablet ? kTabletColumn : kPhoneColumn;
    const int row = static_cast<int>(entries_.size());
    const MenuButton look =
        create_button(content_, layout_, {column.x, column.rows[row]}, game_.language.get_text(label_key), icon, tint);
    const Button button(look.bar, std::move(action), [this, look](bool pressed) {
        ss_btn_g(look, pressed);
        if (!pressed && focus_shown_) paint_focus();
    });
    entries_.push_back({look, button});

    if (rebuilt()) return;
    look.group->position.x = kSlideDistance;
    scope().tween(look.group, {.time = kSlideMs + row * kSlideStepMs, .x = 0, .easing = Easing::out_quint});
}

void MainMenu::start_keys() {
    game_.Kn.start_button_init(scope(), {.back = [this] { ask_to_exit(); },
                                         .key_down = [this](std::string_view key) { on_key(key); },
                                         .paint_focus = [this] { paint_focus(); }});
    game_.platform.input.key.connect(scope(), [this](const KeyEvent& key) {
        if (!game_.dialog.is_open()) account_.on_key(key);
    });
    if (!gWS.load_pc) return;

    const std::vector<KeyChip> HB =
        add_h_b(content_, layout_, hint_row::kShort, {{keys::yes, game_.language.get_text("select")}, {keys::l, ""}});
    account_hint_ = HB.back().txt;
}

void MainMenu::on_key(std::string_view key) {
    if (account_.form().is_open()) return;

    int& cursor = game_.Kn.select_menu;
    if (key == keys::yes) return entries_.at(cursor - 1).button.press();
    if (key != keys::up && key != keys::down) return;
    cursor = std::clamp(cursor + (key == keys::up ? -1 : 1), 1, kEntryCount);
    paint_focus();
}

void MainMenu::paint_focus() {
    focus_shown_ = true;
    int slot = 0;
    for (const Entry& entry : entries_) ss_btn_g(entry.look, ++slot == game_.Kn.select_menu);
}

void MainMenu::follow_account() {
    if (chest_) chest_->set_shown(!account_.form().covers_row());
    account_hint_->text = game_.language.get_text(gWS.login ? "logout" : "login    ");
}

void MainMenu::when_reachable(std::function<void()> then) {
    if (probe_.pending()) return;
    probe_ = game_.server.isRechable(scope(), [this, then = std::move(then)](bool reachable) {
        reachable ? then() : game_.toast.say("error_network");
    });
}

bool MainMenu::build_accepted() {
    if (gWS.version_ok == VersionCheck::too_old) game_.toast.say("Please update game.");
    if (gWS.version_ok == VersionCheck::no_answer) game_.toast.say("server not respond");
    return gWS.version_ok == VersionCheck::accepted;
}

void MainMenu::open_store() {
    when_reachable([this] {
        game_.sounds.menu_yes_play();
        gWS.perexod = Perexod::store;
        change_scene("Store");
    });
}

void MainMenu::ask_to_exit() {
    const Texts& texts = game_.language;
    game_.dialog.show_alert(scope(), texts.get_text("Are you sure you want to go back to the real world?"),
                            {texts.get_text("Tutorial_editor_b2"), texts.get_text("Tutorial_editor_b1")},
                            [this](int button) {
                                if (button == 1) game_.platform.system.quit();
                            });
}

}  // namespace kestrane::menus
