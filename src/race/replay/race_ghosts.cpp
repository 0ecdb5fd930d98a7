/*
 * Records the player's trace in an online race and sets up to three ghosts beside them. At the
 * start the best list is asked for; each of its first three rows either reuses the record text
 * held in gWS or downloads it, and a record that decodes becomes a GhostRider. After each ride
 * step the mask and ghosts move on and, while the run lasts, the trace grows. upload_body() packs
 * the trace with the player's nick, level and looks.
 */
#include "race/replay/race_ghosts.h"

#include "platform/display/group.h"
#include "platform/files/base64.h"
#include "race/table/score_requests.h"
#include "shell/hud.h"
#include "shell/server/server.h"

namespace kestrane::race {
namespace {

constexpr int kListResends = 3;
/// Ghosts show within some 300 points of the player.
constexpr double kMaskScale = 2.5;
/// The server expects six blanks after the record.
constexpr std::string_view kPadding = "      ";

/// Goes on through a restart at a checkpoint.
struct RaceTrace {
    std::vector<GhostSample> samples;
};

}  // namespace

RaceGhosts::RaceGhosts(ride::Ride& ride) : ride_(ride), replay_player_s_(ride.game.kept<RaceTrace>().samples) {
    // The trace outlives the scene, so a fresh run must empty it, while a resumed one adds to it.
    if (!ride.setup.resume) replay_player_s_.clear();
    if (!ride.is_online_race()) return;
    const Group& layer = ride.layers.main_s;
    layer->mask = Mask{layer->load_picture("circlemask.png"), {}, {kMaskScale, kMaskScale}};
    ride.on<ride::event::Started>([this](const auto&) {
        take_sample();
        shadow_write();
    });
    ride.stepped.connect(ride.scene.scope(), [this] { step(); });
}

std::string RaceGhosts::upload_body() {
    take_sample();
    const Game& game = ride_.game;
    const GhostRecord record{.nick = game.gWS.nick,
                             .player_level = game.hud.player_level(),
                             .rider = RiderLook::load(game.folders),
                             .vehicle = VehicleLook::load(game.folders, ride::number_of(ride_.setup.look.vehicle)),
                             .samples = replay_player_s_};
    // The blanks go on before the encoding, so they are part of the encoded text.
    return base64_encode(encode_ghost(record).append(kPadding));
}

void RaceGhosts::shadow_write() {
    const Request request = best_results(race_board(), Order::ascending).resends(kListResends);
    ride_.game.server.ask(ride_.scene.scope(), request, decode_score_rows, [this](const Answer<ScoreRows>& best) {
        if (best) return take_list(*best);
        console::print("Network error!");
    });
}

void RaceGhosts::take_list(const ScoreRows& best) {
    GameState& gWS = ride_.game.gWS;
    for (int slot = 0; slot < std::min(std::ssize(best), std::ssize(ghosts_)); ++slot) {
        // The value is the cache key. If sh_tim[slot] holds 41.2 and the list says 41.2, the text
        // in sh_dat is used again; 40.9 would be stored in its place and lead to a download.
        const bool is_cached = std::exchange(gWS.sh_tim[slot], best[slot].value) == best[slot].value;
        is_cached ? start_ghost(slot) : download(best[slot].nick, slot);
    }
}

void RaceGhosts::download(const std::string& nick, int slot) {
    Game& game = ride_.game;
    // sh_tim already holds the new value, so the old record's text must not stay beside it.
    game.gWS.sh_dat[slot].clear();
    const Request request = Request::get("/sh/").segment(nick).param("f", game.server.unix_time());
    game.server.ask(ride_.scene.scope(), request, decode_text, [this, slot](const Answer<std::string>& text) {
        GameState& gWS = ride_.game.gWS;
        std::optional<GhostRecord> record = text ? decode_ghost(*text) : std::nullopt;
        if (!record) {
            // Nothing is kept of a record that did not come, or of a page in its place: the next ride asks again.
            gWS.sh_tim[slot] = 0;
            // A text that does not decode prints the 404 line, as does a server error other than
            // transport.
            const bool transport = !text && text.error() == ServerError::transport;
            return console::print(transport ? "Network error!" : "Network error! 404");
        }
        gWS.sh_dat[slot] = *text;
        // The ghost counts its ticks from here, not from the start of the player's run.
        ghosts_[slot].emplace(ride_, std::move(*record), slot);
    });
}

void RaceGhosts::start_ghost(int slot) {
    if (auto record = decode_ghost(ride_.game.gWS.sh_dat[slot])) ghosts_[slot].emplace(ride_, std::move(*record), slot);
}

void RaceGhosts::step() {
    ride_.layers.main_s->mask->position = ride_.simulation.rig().rider[ride::Part::torsoA].position();
    for (std::optional<GhostRider>& ghost : ghosts_) {
        if (ghost) ghost->step();
    }
    // The order of the tests matters: tnadd_ rises only while the run is on, so frames before the
    // start or after the end do not shift the samples.
    if (ride_.state().g_start && !ride_.state().runEnded() && ++tnadd_ % kSampleFrames == 0) take_sample();
}

// A sample with a single point is what tells GhostRider that the rider is off the vehicle.
void RaceGhosts::take_sample() {
    const ride::Rig& rig = ride_.simulation.rig();
    replay_player_s_.push_back(rig.seated()
                                   ? GhostSample{rig.chassis.frameBox.position(), rig.chassis.front.body.position()}
                                   : GhostSample{rig.rider[ride::Part::torsoA].position()});
}

}  // namespace kestrane::race
