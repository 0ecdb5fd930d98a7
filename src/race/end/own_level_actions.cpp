#include "race/end/own_level_actions.h"

#include "level_file/level_file.h"
#include "level_file/level_key.h"
#include "platform/files/files.h"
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
/// A downloaded picture is decoded at most this large, only to see that it is one.
constexpr PixelSize kPictureCheckSize{16, 16};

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
    auto download = std::make_shared<OwnLevelDownload>(game, name);
    // Both go on when the ride is left.
    game.server.level_text(game.platform.scope, game.gWS.nLevel, Freshness::any,
                           [download](Answer<std::string> text) { download->take_text(std::move(text)); });
    game.server.level_picture(game.platform.scope, name, Freshness::any,
                              [download](Answer<std::string> bytes) { download->take_picture(std::move(bytes)); });
}

OwnLevelDownload::OwnLevelDownload(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

void OwnLevelDownload::take_text(Answer<std::string> text) {
    // The server's door takes only a text that reads as a level.
    if (text) text_ = std::move(*text);
    arrived();
}

void OwnLevelDownload::take_picture(Answer<std::string> bytes) {
    if (!bytes) return arrived();
    auto encoded = std::make_shared<const std::string>(std::move(*bytes));
    game_.platform.decoder.open(game_.platform.scope, encoded, kPictureCheckSize,
                                [self = shared_from_this(), encoded](const Picture& decoded) {
                                    if (decoded) self->picture_ = encoded;
                                    self->arrived();
                                });
}

void OwnLevelDownload::arrived() {
    if (--awaited_ > 0) return;
    const Path folder = game_.folders.documents / folder::kOwnLevels;
    // Each of the pair that failed says so once.
    if (!text_) game_.toast.say("error_network");
    if (!picture_) game_.toast.say("error_network");
    if (!text_ || !picture_) return;
    // A pair that cannot be stored is as much a failed download; the level goes second, so that its old text stays
    // when even the picture could not be written.
    if (!write_file(folder / (name_ + ".jpg"), *picture_) || !write_file(folder / name_, *text_)) {
        game_.toast.say("error_network");
    }
}

}  // namespace kestrane::race
