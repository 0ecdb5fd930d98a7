/*
 * Builds the whole menu in its constructor: backdrop, first-run files, title, theme copies,
 * buttons and the back key's question. The theme number goes from the settings file into the
 * shared state, from which the copies are then drawn. A tapped button changes the scene directly,
 * except for the online one, which first asks the server for the least build allowed and then
 * checks the sign-in and this build. Messages from these steps are alerts tied to the scene's
 * scope.
 */
#include "variants/older_menu/older_menu.h"

#include <fmt/format.h>

#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/store/setting_file.h"
#include "shell/ui/dialog.h"
#include "shell/ui/keys.h"
#include "shell/ui/look.h"
#include "variants/older_look/theme_copies.h"
#include "variants/older_menu/first_run.h"

namespace kestrane::variants {
namespace {

struct Entry {
    std::string_view picture, scene;
};
/// The online entry goes through its gate first.
constexpr Entry kEntries[] = {{"button/play_game.png", "selectlevelWorld"},
                              {"button/online_l.png", "selectlevelInet"},
                              {"button/editor.png", "selectlevelEdit"},
                              {"button/setting.png", "setting"},
                              {"button/more_games.png", "more_app"}};

constexpr double kPhoneColumn = 638, kTabletColumn = 687;
// Row centres in the order of kEntries, five for each layout. They are indexed without a check, so
// a new entry needs a row in both arrays.
constexpr double kPhoneRows[] = {175, 237, 299, 361, 423};
constexpr double kTabletRows[] = {247, 291, 334.5, 378.5, 422.5};
// The tablet's button is 0.7 of the phone's in both directions.
constexpr Vec2 kPhoneButton{324, 56.16}, kTabletButton{226.8, 39.312};

constexpr Vec2 kTitlePlace{30, 60};
constexpr double kLogoGap = 30;
constexpr double kTitleSize = 78, kLogoShare = 0.2, kTabletTitleShare = 0.8;
constexpr Vec2 kCreditsPlace{20, 469}, kVersionPlace{792, 468};
constexpr std::string_view kOlderVersion = "v3.8";

}  // namespace

// Members are built in their declared order: the layout comes first, and the themes group is added
// before the content, so the faint copies lie under the title and buttons.
OlderMenu::OlderMenu(Game& game)
    : Scene(game), layout_(game), themes_(view()->add_group()), content_(view()->add_group()), account_(*this, view()) {
    add_cover(view(), kWhite)->to_back();
    add_glitch_bars(*this, content_);
    game.sounds.start_menu_music();

    // Must come before the settings are loaded, since on a first start it writes the settings file
    // that the next line reads.
    const bool first_start = make_first_run_files(game.folders, layout_.origin, game.platform.system.device.model);
    gWS.theme = SettingFile::load(game.folders).theme_n;
    add_title_and_footer();
    add_theme();
    add_buttons();
    if (first_start) say("Please register or sign in to use the online features");

    game.platform.input.key.connect(scope(), [this](const KeyEvent& key) {
        // A press while a dialog is open is ignored, so pressing back repeatedly does not stack a
        // second question.
        if (!key.pressed() || key.name != keys::back || game_.dialog.is_open()) return;
        const Texts& texts = game_.language;
        game_.dialog.show_alert(scope(), texts.get_text("Are you sure you want to go back to the real world?"),
                                {texts.get_text("yes"), texts.get_text("no")}, [this](int answer) {
                                    // Answers count from 1 in the order of the labels, so 1 is
                                    // "yes"; anything else leaves the menu as it is.
                                    if (answer == 1) game_.platform.system.quit();
                                });
    });
}

void OlderMenu::add_title_and_footer() {
    const double share = layout_.tablet ? kTabletTitleShare : 1;
    const Text title =
        add_text(content_, "KESTRANE", layout_.top_left(kTitlePlace), kTitleSize * share, kBlack, Align::left);
    // The logo is placed from the title's measured right edge, so the title has to exist first. On
    // a tablet size, gap and logo shrink together: 78 becomes 62.4, 30 becomes 24 and 0.2 becomes
    // 0.16.
    const Image logo = content_->add_image("plus logo.png", {right_edge(title) + kLogoGap * share, title->position.y});
    logo->set_scale(kLogoShare * share);
    add_text(content_, game_.language.get_text("credits"), layout_.bottom_left(kCreditsPlace) + layout_.text_offset, 12,
             kBlack, Align::left);
    add_text(content_, kOlderVersion, layout_.bottom_right(kVersionPlace) + layout_.text_offset, 16, kBlack,
             Align::right);
}

void OlderMenu::add_theme() {
    add_theme_copies(themes_, gWS.theme, layout_.origin.y);
}

void OlderMenu::add_buttons() {
    const double x = layout_.tablet ? kTabletColumn : kPhoneColumn;
    const Vec2 size = layout_.tablet ? kTabletButton : kPhoneButton;
    for (std::size_t row = 0; const Entry& entry : kEntries) {
        const double y = (layout_.tablet ? kTabletRows : kPhoneRows)[row++];
        // Subtracting the origin moves the column towards the right and bottom edges: with an
        // origin of (-50, 0) the phone's column 638 becomes 688.
        const Image button = content_->add_image(entry.picture, {x - layout_.origin.x, y - layout_.origin.y}, size);
        // The captured scene name is a view of a literal in kEntries, so it stays valid for as
        // long as the handler does.
        button->on_tap([this, scene = entry.scene](const TapEvent&) {
            // While the account panel's keyboard is up, a tap on a menu button leads nowhere.
            if (account_.keyboard_shown()) return true;
            if (scene == "selectlevelInet") {
                go_online();
            } else {
                change_scene(scene);
            }
            return true;
        });
    }
}

void OlderMenu::go_online() {
    game_.server.send(scope(), Request::get("ver.txt").without_headers(), [this](const HttpReply& reply) {
        // A page in place of the build, from a portal on the way, is as much a failed network as no answer: it says
        // nothing of the game being too old.
        const std::optional<double> least = reply.ok() ? parse_number(reply.body) : std::nullopt;
        if (!least) return say("Please try again after checking your network setting.");
        // The sign-in is checked when the reply arrives, not at the tap, so one that completes in
        // between counts. The login flag alone is not enough: the nick must also be a real one.
        if (!gWS.login || gWS.nick == kNobody) return say("Please sign in or register.");
        // An equal build passes: with build 21, a reply of 21 opens the online levels and 22 asks
        // for an update.
        if (gWS.ver >= *least) return change_scene("selectlevelInet");
        say("Please update game in Google play.");
    });
}

void OlderMenu::say(std::string_view message) {
    game_.dialog.show_alert(scope(), message, {"okay"}, [](int) {});
}

}  // namespace kestrane::variants
