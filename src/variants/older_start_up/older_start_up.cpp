#include "variants/older_start_up/older_start_up.h"

#include "garage/garage_scene.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/logo_scene.h"
#include "shell/race_clock.h"
#include "shell/server/server.h"
#include "shell/start_up.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/keys.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

/// Its first eighteen: the three later steps of the ride's controls came after it.
constexpr std::size_t kOlderHelpFlagCount = 18;

/// The scripts of the players-online count and of resent experience requests lie in the server's root.
constexpr std::string_view kRootScripts = "/";

/// The race clock's words were English only, the first with a blank after it.
constexpr RaceClockWords kFixedClockWords{"time to start: ", "starting:", "time to end:", false};

/// The bar filled the nick's whole plate, under a black cover, and the strip began with sample counts.
constexpr double kLevelFromBarEnd = 210;
const HudForm kOlderHudForm{.bar = kHudNickBox,
                            .cover = kBlack,
                            .nick_size = 18,
                            .score_size = 10,
                            .level_right = kHudNickBox.right - kLevelFromBarEnd,
                            .placeholder = HudPlaceholder{"Lv0", "200/1000", 0.3},
                            .medal_step = -kMedalStackStep};

/// The phone's back key took only the fixed routes below, the grids and the online hub had no third action, and
/// escape did nothing on the statistics.
constexpr MutedKey kMutedKeys[] = {{"", keys::back},
                                   {"selectCommunity", keys::f},
                                   {"selectlevelWorld", keys::f},
                                   {"selectlevelGame", keys::f},
                                   {"selectOnlineLevel", keys::f},
                                   {"selectAccount", keys::pause}};

/// The older garage leads back to the list that it was opened from.
constexpr std::string_view kOlderGarage = "customize - копия";

struct GarageRoute {
    Perexod from;
    std::string_view to;
};
constexpr GarageRoute kGarageRoutes[] = {{Perexod::playlevels, "selectlevelGame"},
                                         {Perexod::online, "selectlevelInet"},
                                         {Perexod::favorites, "selectlevelFavorites"},
                                         {Perexod::editor, "selectlevelEdit"}};

/// The garage's keys counted the cards from the items' own numbers: left went down to the lowest a tab lists (the
/// custom look on the rider's skins, the plain part on the vehicle's rows), right waited for the next number, and q
/// and e stepped the tabs whether their row showed or not.
int lowest_garage_cursor(collection::Category tab) {
    using collection::Category;
    if (tab == Category::skin) return -1;
    if (tab == Category::skin_bike || tab == Category::rama || tab == Category::wheel) return 0;
    return 1;
}
constexpr garage::GarageRules kOlderGarageKeys{.keys = {.tabs_need_row = false,
                                                        .lowest_cursor = lowest_garage_cursor,
                                                        .right_needs_item = true,
                                                        .chooses_by_item = true}};

void talk_the_older_way(Game& game) {
    const Settings& settings = game.platform.settings;
    game.gWS.url_site = settings.news_server;
    ServerConventions& conventions = game.server.conventions;
    conventions.headersSite.clear();
    conventions.counter_folder = kRootScripts;
    conventions.reachability_address = settings.probe_address();
    // The news server's root is plain HTTP: a password goes to the game server instead.
    conventions.confidential_base = settings.server;
}

void check_version(Game& game) {
    game.server.send(game.platform.scope, Request::get("ver.txt").without_headers(),
                     [&gWS = game.gWS](const HttpReply& reply) {
                         gWS.version_ok = version_check_after(reply, gWS.ver, gWS.version_ok);
                     });
}

void add_back_routes(Game& game) {
    Platform& platform = game.platform;
    platform.input.key.connect(platform.scope, [&game](const KeyEvent& key) {
        if (!key.pressed() || key.name != keys::back) return;
        const std::optional<BackRoute> route = back_route(game.platform.scenes.current_name(), game.gWS.perexod);
        if (route) game.platform.scenes.change(route->scene, route->effect);
    });
}

/// The garage is built once, unseen, as the logo shows, and goes with the logo. Until the next screen puts its own
/// keys in force, the keys work that garage.
void build_garage_behind_logo(Game& game) {
    SceneManager& scenes = game.platform.scenes;
    // The logo is made now rather than in the first frame, and readies at once the files that the garage reads.
    scenes.settle();
    auto* logo = dynamic_cast<LogoScene*>(scenes.current());
    if (logo == nullptr) return;
    logo->ready_files();
    console::guarded(
        [&] { logo->keep(std::make_unique<garage::GarageScene>(game, &kOlderGarageKeys, Entrance::unseen)); });
}

}  // namespace

VersionCheck version_check_after(const HttpReply& reply, int build, VersionCheck before) {
    if (reply.transport_error() || reply.not_found()) return VersionCheck::no_answer;
    const std::optional<double> least = parse_number(reply.body);
    if (!least || *least <= 0) return before;
    return build >= *least ? VersionCheck::accepted : VersionCheck::too_old;
}

std::optional<BackRoute> back_route(std::string_view current_scene, Perexod perexod) {
    if (current_scene == "selectlevelUser") return BackRoute{"menu", SceneEffect::fade};
    if (current_scene != kOlderGarage) return std::nullopt;
    for (const GarageRoute& route : kGarageRoutes) {
        if (route.from == perexod) return BackRoute{route.to, SceneEffect::crossfade};
    }
    return std::nullopt;
}

void start_up_older(Game& game) {
    GameState& gWS = game.gWS;
    gWS.ver = kOlderBuild;
    gWS.version_ok = VersionCheck::no_answer;
    talk_the_older_way(game);
    check_version(game);
    track_mouse(game);
    load_key_bindings(game);
    // The language is always the system's.
    // Without a file the logo makes it with these, beside its first frame.
    game.setting = HelpFlags::load(game.folders, kOlderHelpFlagCount);
    start_online_counters(game);
    game.hud.take_form(kOlderHudForm);
    game.race_clock.use_words(kFixedClockWords);
    // Phones showed the first focus too.
    game.Kn.show_first_focus(FirstFocus::everywhere);
    game.Kn.mute_keys(kMutedKeys);
    add_back_routes(game);
    add_scene<garage::GarageScene>(game, "customize", &kOlderGarageKeys);
    game.server.is_online(game.platform.scope, [&gWS](bool online) { gWS.inet_est = online; });
    show_logo(game);
    build_garage_behind_logo(game);
}

}  // namespace kestrane::variants
