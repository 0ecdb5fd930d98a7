/*
 * Sets up the state, display layers and services that scenes share, and takes them down again.
 * Construction follows the order of the members in the class: state first, then layers, then
 * services, which may use what came before. After that the platform's scope polls the server each
 * frame. File saves of the help flags wait for a writer that was handed over earlier.
 */
#include "shell/game.h"

#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/race_clock.h"
#include "shell/screen_shape.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/save_notice.h"
#include "shell/ui/toast.h"

namespace kestrane {
namespace {

constexpr double kIosTextOffset = 2;

/// What the machine and the installation decide, before any of the player's files is read.
GameState initial_state(const Platform& platform) {
    // Settled before the constructor makes the services, some of which are given fields of this
    // state.
    GameState gWS;
    const DeviceProfile& device = platform.system.device;
    gWS.load_pc = gWS.gamepad = device.is_desktop();
    gWS.apple = device.is_ios();
    gWS.sdvText = device.is_ios() ? kIosTextOffset : 0;
    gWS.language = platform.system.locale == "ru-RU" ? Language::russian : Language::english;
    gWS.url_site = platform.settings.server;
    gWS.appStoreID = platform.settings.store_id;
    return gWS;
}

// Layers added later lie above earlier ones, so the order of the members decides what covers what.
// An alpha of 0 keeps a layer out of sight until something shows it.
Group add_layer(Platform& platform, double alpha) {
    Group layer = platform.stage.root()->add_group();
    layer->alpha = alpha;
    return layer;
}

}  // namespace

Game::Game(Platform& host)
    : platform(host),
      folders(host.folders),
      gWS(initial_state(host)),
      playerGroup(add_layer(host, 0)),
      playerGroupOffline(add_layer(host, 0)),
      coverGroup(add_layer(host, 1)),
      mes_gr(add_layer(host, 1)),
      lGroup(add_layer(host, 1)),
      raceGroup(add_layer(host, 0)),
      server(own<Server>(host.network, host.settings, host.system, gWS.url_site)),
      sounds(own<Sounds>(host.audio, gWS.sounds, gWS.music)),
      hud(own<Hud>(*this)),
      toast(own<Toast>(*this)),
      dialog(own<Dialog>(*this)),
      Kn(own<KeyNavigation>(*this)),
      race_clock(own<RaceClock>(*this)) {
    follow_window_shape(*this);
    report_failed_saves(*this);
    platform.scope.each_frame([this] { server.poll(); });
}

Game::~Game() {
    // The platform outlives us, and must keep nothing that refers to us.
    platform.scenes.close();
    // This must come before the services go, as the frame callbacks capture `this` and use them.
    // The loop below then destroys the newest service first, since a later one may refer to an
    // earlier one.
    platform.scope.renew();
    while (!owned_.empty()) owned_.pop_back();
}

void Game::mark_seen(HelpFlag flag) {
    setting.*flag = Help::seen;
    // Two writes of one file at once would trip over each other's unfinished copy.
    if (writer_.valid()) writer_.wait();
    setting.save(folders);
}

void Game::finish_writing(std::future<void> writer) {
    // Assigning over `writer_` first would lose track of the earlier writer. The check is needed
    // because waiting on an empty future is undefined.
    if (writer_.valid()) writer_.wait();
    writer_ = std::move(writer);
}

void Game::save_control() {
    // The window takes its mode before the file is written.
    platform.system.full_screen = control_dat.full;
    control_dat.save(folders);
}

}  // namespace kestrane
