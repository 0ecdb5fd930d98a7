#include "race/end/own_level_actions.h"

#include "level_file/level_key.h"
#include "platform/runtime/platform.h"
#include "race/end/requests.h"
#include "ride/input/ride_buttons.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/store/documents.h"
#include "shell/ui/button.h"
#include "shell/ui/dialog.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::race {
namespace {

using ride::Menu;

/// The browser is entered this long after a removal is confirmed, whether or not the server has answered.
constexpr double kLeaveAfterRemoval = 500;
constexpr Vec2 kDeletingPlace{400, 150};
/// The download button, near the top right corner of a phone's ride.
constexpr Vec2 kDownloadPlace{627, 30};

}  // namespace

OwnLevelActions::OwnLevelActions(ride::Ride& ride) : ride_(ride), kind_(RideKind::of(ride.game.gWS)) {
    if (kind_.perexod != Perexod::my || ride.game.gWS.load_pc) return;
    const Vec2 origin = ride.game.platform.stage.origin();
    const Image button = ride.layers.rideButtonGroup->add_image(
        "downloadI.png", {kDownloadPlace.x - origin.x, kDownloadPlace.y + origin.y},
        Vec2{ride::kRideButtonSize, ride::kRideButtonSize});
    button->filter = ride.setup.picture_filter();
    Button(button, [this] {
        if (ride_.menu() == Menu::none) downloadf();
    });
}

std::function<void()> OwnLevelActions::third() {
    if (kind_.own()) return [this] { mEditLevbF(); };
    if (kind_.perexod == Perexod::online) return [this] { author_levels(); };
    if (kind_.perexod == Perexod::my) return [this] { delete_level(); };
    return {};
}

std::function<void()> OwnLevelActions::download() {
    if (kind_.perexod != Perexod::my) return {};
    return [this] {
        if (acts_in_menu() || ride_.menu() == Menu::pause) downloadf();
    };
}

bool OwnLevelActions::acts_in_menu() const {
    const Menu menu = ride_.menu();
    return !ride_.menuBusy && (menu == Menu::pause || menu == Menu::finished || menu == Menu::ended);
}

/// Also from the ride, by its key; whatever panel is open.
void OwnLevelActions::mEditLevbF() {
    const Menu menu = ride_.menu();
    if (menu != Menu::none && menu != Menu::pause && menu != Menu::finished && menu != Menu::ended) return;
    ride_.game.gWS.perexod = Perexod::editor;
    ride_.leave_level("editor");
}

void OwnLevelActions::author_levels() {
    if (!acts_in_menu()) return;
    GameState& gWS = ride_.game.gWS;
    gWS.sort_by = SortBy::author;
    gWS.sdv = 0;
    gWS.selectSlideX = 0;
    ride_.leave_level("selectlevelInet");
}

void OwnLevelActions::delete_level() {
    if (!acts_in_menu()) return;
    ride_.game.dialog.confirm(ride_.scene.scope(), "delete_level_my", [this] {
        Game& game = ride_.game;
        add_text(ride_.layers.resultGroup, game.language.get_text("deleting, please wait..."),
                 Layout(game).top_left(kDeletingPlace), 30);
        game.gWS.sdv = 0;
        const std::string name = game.gWS.level_title();
        const std::string& password = game.platform.settings.removal_password;
        game.server.send(remove_published_level(name, game.gWS.nick, game.gWS.nLevel, password));
        game.server.send(remove_published_name(name, password));
        ride_.scene.scope().after(kLeaveAfterRemoval, [this] { ride_.leave_level("selectlevelInet"); });
    });
}

void OwnLevelActions::downloadf() {
    ride_.game.dialog.confirm(ride_.scene.scope(), "download_level", [this] { fetch_level_and_picture(); });
}

void OwnLevelActions::fetch_level_and_picture() {
    Game& game = ride_.game;
    const std::string name = game.gWS.level_title();
    if (!is_plain_name(name)) return;
    const Path folder = game.folders.documents / folder::kOwnLevels;
    // The old file stays unless a good reply with a text has come; each failure says so once.
    const auto on_answer = [&game](const Answer<Path>& answer) {
        if (!answer) game.toast.say("error_network");
    };
    game.server.download_level(game.platform.scope, game.gWS.nLevel, Freshness::any, folder / name, on_answer);
    game.server.download_level_picture(game.platform.scope, name, Freshness::any, folder / (name + ".jpg"), on_answer);
}

}  // namespace kestrane::race
