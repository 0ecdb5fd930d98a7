/*
 * Builds a run of a level, drives it frame by frame and ends it by changing the scene. The
 * constructor reads the setup, makes layers and simulation from it, and then the parts that show,
 * sound and steer them. From then on the clock's late frame calls `run_frame`, which steps the
 * simulation and sends its events out through `happened`. Every way out goes through `leave`,
 * which decides what `gWS` carries into the next run: the replay flag and the saved checkpoint.
 */
#include "ride/ride.h"

#include "platform/runtime/platform.h"
#include "ride/death.h"
#include "ride/input/ride_buttons.h"
#include "ride/input/ride_keys.h"
#include "ride/input/touch_controls.h"
#include "ride/race_round.h"
#include "ride/sound/engine_sound.h"
#include "ride/sound/event_sounds.h"
#include "ride/view/blood.h"
#include "ride/view/camera.h"
#include "ride/view/head_up.h"
#include "ride/view/smoke.h"
#include "ride/view/track_view.h"
#include "ride/view/trick_display.h"
#include "shell/hud.h"
#include "shell/sounds.h"

namespace kestrane::ride {
namespace {

constexpr double kMusicVolume = 0.15;
/// Milliseconds after a resume in which another pause is ignored.
constexpr double kResumeGuard = 300;
/// Frames after the entry in which a checkpoint restart is ignored.
constexpr int kRestartGuard = 30;

// Kept by the game rather than by a scene, so that `Ride::current` can find the ride from outside.
struct CurrentRide {
    Ride* ride = nullptr;
};

}  // namespace

// Everything that shows, sounds or steers the ride. Members are built in the order they are
// declared, so `camera` must stand before `buttons`, and `head_up` before `tricks` and `death`.
// While the constructor runs, the ride's `parts_` is still null, so nothing called from it may
// reach `pause` or `may_restart`.
struct Ride::Parts {
    explicit Parts(Ride& owner) : ride(owner) {
        figure.group()->filter = ride.setup.picture_filter();
        if (!ride.simulation.has_vehicle()) figure.hide_vehicle();
        if (ride.is_online_race()) race_round.emplace(ride, head_up);
        listen_to_keys(ride, camera);
        play_event_sounds(ride);
        show();
    }

    void show() {
        figure.show(ride.simulation.rig().pose());
        head_up.update();
        buttons.update();
        if (ride.simulation.is_trick_level()) tricks.update();
    }

    Ride& ride;
    TrackView track{ride};
    Figure figure{ride.layers.riderGroup, ride.setup.look};
    Blood blood{ride};
    Exhaust exhaust{ride};
    Camera camera{ride};
    EngineSound engine{ride};
    HeadUp head_up{ride};
    TrickDisplay tricks{ride, head_up};
    TouchControls touch{ride};
    RideButtons buttons{ride, camera};
    Death death{ride, head_up};
    std::optional<RaceRound> race_round;
};

// The order of the members in the class matters here: `Setup::read` settles the saved checkpoint
// before `timAd_` is taken from it, so a fresh run reads an emptied record and a checkpoint
// restart the saved count. `keep_records` connects its listeners before those of the parts.
Ride::Ride(Scene& owner, ChallengeHooks challenge_hooks)
    : scene(owner),
      game(owner.game()),
      challenge(std::move(challenge_hooks)),
      setup(Setup::read(game)),
      layers(scene.view(), game.platform.stage, setup),
      simulation(setup.level, setup.look.RamSel, setup.resume),
      best(game.folders, game.gWS, simulation.is_trick_level()),
      timAd_(game.gWS.save_checkpoint.timAd) {
    game.hud.hide();
    start_music();
    keep_records();
    parts_ = std::make_unique<Parts>(*this);
    game.platform.clock.late_frame.connect(scene.scope(), [this] { run_frame(); });
    game.gWS.start_level = true;
    game.kept<CurrentRide>().ride = this;
}

Ride::~Ride() {
    Ride*& current = game.kept<CurrentRide>().ride;
    // Another ride may have registered itself by now, and its entry must stay.
    if (current == this) current = nullptr;
}

Ride* Ride::current(Game& game) {
    return game.kept<CurrentRide>().ride;
}

/// A restart finds the channel busy, and so keeps the track that is playing.
void Ride::start_music() const {
    game.sounds.fade_out_menu_music();
    if (!game.gWS.music) return;
    const int track = game.platform.random.between(0, static_cast<int>(game.sounds.gamemusic.size()) - 1);
    game.platform.audio.play(game.sounds.gamemusic[track], {.channel = channel::kRideMusic, .loop = true});
    game.platform.audio.set_volume(channel::kRideMusic, kMusicVolume);
}

void Ride::keep_records() {
    SavedCheckpoint& saved = game.gWS.save_checkpoint;
    on<event::CheckpointLit>([this, &saved](const event::CheckpointLit& lit) {
        // The event carries an index into the track, but the record is kept by the object's own
        // number. `position` is overwritten by each new checkpoint, so a restart goes on from the
        // one lit last.
        const TrackObject& flag = simulation.track()[lit.object];
        saved.on = true;
        saved.position = saved.id[flag.number] = flag.placement.position;
    });
    on<event::StarTaken>(
        [this, &saved](const event::StarTaken& taken) { saved.idZ.insert(simulation.track()[taken.object].number); });
    on<event::Finished>([this](const auto&) { best.saveBest(simulation.result()); });
}

void Ride::run_frame() {
    Parts& parts = *parts_;
    // Runs even in a pause, and before `running` is worked out: when the round closes, `race_over`
    // replaces the pause menu and the world moves again in this same frame.
    if (parts.race_round) parts.race_round->update();
    const bool running = menu_ != Menu::pause && !held_;
    if (running) stepping.emit();
    // Before the step, while a wheel that is about to spin up is still slow enough for the engine to rev.
    parts.engine.update();
    if (running) {
        const std::vector<Event>& events = simulation.step();
        // Frames with a menu open are stepped but not counted; only a pause or a hold stops the
        // step itself.
        if (state().g_start && menu_ == Menu::none) ++timAd_;
        publish(events);
        stepped.emit();
        parts.track.update();
        parts.blood.update();
    } else if (is_online_race()) {
        // The other racers' saws and fuses do not wait either.
        publish(simulation.step_objects());
        parts.track.update();
    }
    parts.exhaust.update();
    parts.camera.update();
    parts.show();
}

void Ride::publish(const std::vector<Event>& events) {
    for (const Event& event : events) happened.emit(event);
}

bool Ride::in_motion() const {
    return state().g_start && !state().isDead && !state().runEnded() && menu_ != Menu::pause && !held_;
}

bool Ride::is_online_race() const {
    return game.gWS.perexod == Perexod::multiplayer;
}

void Ride::open_menu(Menu menu) {
    menu_ = menu;
    const bool riding = menu == Menu::none;
    // Running out of lives is the case between: no shade, and the head-up texts stay, but buttons
    // and pads go as for every other menu.
    const bool shaded = !riding && menu != Menu::out_of_lives;
    layers.main3f->alpha = shaded ? 1 : 0;
    layers.hudGroup->alpha = shaded ? 0 : 1;
    layers.trickTextGroup->visible = !shaded;
    layers.restartTextGroup->visible = !shaded;
    layers.rideButtonGroup->alpha = layers.padGroup->alpha = riding ? 1 : 0;
    menu_opened.emit(menu);
}

void Ride::pause() {
    if (menu_ != Menu::none || state().runEnded() || just_resumed_ || parts_->death.took_last_life()) return;
    // Lets go of the controls, so that a throttle held when the pause began is not still set after
    // it.
    simulation.set_throttle(0);
    simulation.set_lean(0);
    game.hud.show();
    open_menu(Menu::pause);
}

void Ride::resume() {
    if (menu_ != Menu::pause || menuBusy) return;
    // Set before the menu closes, so a listener to `menu_opened` cannot pause again at once.
    just_resumed_ = true;
    scene.scope().after(kResumeGuard, [this] { just_resumed_ = false; });
    game.hud.hide();
    open_menu(Menu::none);
}

void Ride::bail_out() {
    if (menu_ == Menu::none && state().g_start && !state().dismounted && !game.gWS.replay) simulation.bail_out();
}

bool Ride::may_restart() const {
    return !menuBusy && !parts_->death.took_last_life();
}

void Ride::restart() {
    if (may_restart()) leave(Exit::restart, kGameScene);
}

bool Ride::can_go_on_from_checkpoint() const {
    // With every star taken there would be nothing left to finish the level by.
    const bool stars_left =
        simulation.track().star_count() == 0 || state().starsTaken < simulation.track().star_count();
    // A run that is out of time cannot go on, as the checkpoint would hand back the time already
    // spent.
    return game.gWS.save_checkpoint.on && !game.gWS.replay && state().outcome != Outcome::time_over && stars_left;
}

void Ride::checkpoint_restart() {
    const bool allowed_here = menu_ == Menu::none || menu_ == Menu::finished || menu_ == Menu::ended;
    if (!allowed_here || state().timplus <= kRestartGuard || !may_restart()) return;
    // Without a usable checkpoint the request becomes a restart from the beginning.
    if (!can_go_on_from_checkpoint()) return restart();
    SavedCheckpoint& saved = game.gWS.save_checkpoint;
    // `start` is the mark by which the next `Setup::read` knows to resume. Position and stars are
    // in the record already, from `keep_records`; only the running totals are added here.
    saved.start = true;
    saved.times = simulation.run_time();
    saved.timAd = timAd_;
    saved.ball_all = simulation.tricks().ball_all();
    leave(Exit::checkpoint, kGameScene);
}

void Ride::start_replay() {
    leave(Exit::replay, kGameScene);
}

void Ride::leave_level(std::string_view scene_name, double music_fade_ms) {
    // Checked here as well as in `leave`, so that a repeated call, as from `RaceRound::update`,
    // leaves `gWS` and the music alone.
    if (game.platform.scenes.is_changing()) return;
    game.gWS.best = 0;
    game.gWS.start_level = false;
    if (scene_name != kGameScene) game.platform.audio.fade_out(channel::kRideMusic, music_fade_ms);
    leave(Exit::level, scene_name);
}

void Ride::leave(Exit exit, std::string_view scene_name) {
    if (game.platform.scenes.is_changing()) return;
    // Listeners are told first, while the replay flag and the checkpoint still describe the run
    // that is ending. Both are then set for the next one: restarting out of a replay gives an
    // ordinary ride.
    leaving.emit(exit);
    game.gWS.replay = exit == Exit::replay;
    if (exit != Exit::checkpoint) game.gWS.save_checkpoint = {};
    scene.change_scene(scene_name);
}

}  // namespace kestrane::ride
