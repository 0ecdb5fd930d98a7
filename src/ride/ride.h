// One run of the level that `gWS` names: the simulation, and all that shows it, sounds it and steers it.
// Results, menu buttons, replays and ghosts are built on top, through the signals. See docs/ride.md.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/signal.h"
#include "ride/best_result.h"
#include "ride/challenge_hooks.h"
#include "ride/layers.h"
#include "ride/setup.h"
#include "ride/simulation/simulation.h"
#include "shell/scene.h"

namespace kestrane::ride {

enum class Menu {
    none,
    pause,
    finished,      ///< with a further level to go to
    ended,         ///< finished without one, or out of time
    race_over,     ///< an online race has closed
    out_of_lives,  ///< of a challenge
    reward,        ///< medals, coins and cards are being shown
};

/// The ways out of a run.
enum class Exit {
    restart,
    checkpoint,  ///< a restart at the last checkpoint
    replay,
    level,  ///< to another level, or another screen
};

class Ride {
public:
    /// A ride without `challenge` hooks must not be a challenge's.
    explicit Ride(Scene& scene, ChallengeHooks challenge = {});
    Ride(const Ride&) = delete;
    Ride& operator=(const Ride&) = delete;
    ~Ride();

    /// The ride of the current scene, if it has one.
    static Ride* current(Game& game);

    Scene& scene;
    Game& game;
    const ChallengeHooks challenge;
    const Setup setup;
    const Layers layers;
    Simulation simulation;
    /// Has taken a finish's result by the time anyone hears of the finish.
    BestResult best;
    /// Set while a panel lies over the menus: it bars resuming and restarting.
    bool menuBusy = false;

    // Each frame that is not paused: `stepping`, the simulation's step, its events, `stepped`, then the drawing.
    Signal<> stepping;
    Signal<const Event&> happened;
    Signal<> stepped;
    Signal<Menu> menu_opened;
    /// Just before the scene changes.
    Signal<Exit> leaving;
    /// In an online race: the round has closed, and `Menu::race_over` is open; the next level is to be announced.
    Signal<> race_closed, next_race_due;

    /// `ride.on<event::Finished>([](const auto&) { ... })`, for as long as the scene lasts.
    template <class Kind, class Listener>
    void on(Listener listener) {
        happened.connect(scene.scope(), [listener = std::move(listener)](const Event& event) {
            if (const Kind* kind = std::get_if<Kind>(&event)) listener(*kind);
        });
    }

    const RunState& state() const { return simulation.state(); }
    /// Frames since the start, those in menus aside. A restart at a checkpoint counts on.
    int timAd() const { return timAd_; }
    /// The run has started, and neither a pause, a death nor its end has stopped the clock.
    bool in_motion() const;
    bool is_online_race() const;

    Menu menu() const { return menu_; }
    /// Sets the state, and shows or hides shade, head-up texts, buttons and pads to suit it.
    void open_menu(Menu menu);
    /// Each of these does nothing where it is not allowed.
    void pause();
    void resume();
    void bail_out();
    /// Stops the world without a menu, for an overlay.
    void hold(bool held) { held_ = held; }

    /// From the level's start.
    void restart();
    /// From the last checkpoint, if there is one to go on from.
    void checkpoint_restart();
    /// Enters the scene again with `gWS.replay` set.
    void start_replay();
    /// Forgets checkpoint and best. Point `gWS` at the next level first when the scene is "game"; for any other
    /// scene the music fades out over `music_fade_ms`.
    void leave_level(std::string_view scene_name, double music_fade_ms = 500);

private:
    struct Parts;

    void start_music() const;
    void keep_records();
    void run_frame();
    void publish(const std::vector<Event>& events);
    bool may_restart() const;
    bool can_go_on_from_checkpoint() const;
    void leave(Exit exit, std::string_view scene_name);

    Menu menu_ = Menu::none;
    int timAd_ = 0;
    bool held_ = false;
    bool just_resumed_ = false;
    std::unique_ptr<Parts> parts_;
};

/// The name under which the scene that owns a `Ride` is registered.
inline constexpr std::string_view kGameScene = "game";

}  // namespace kestrane::ride
