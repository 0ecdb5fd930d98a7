// One run of the early game: the layers, bodies and state that its parts share.
#pragma once

#include "shell/scene.h"
#include "variants/early_game/track.h"
#include "variants/early_game/vehicle.h"

namespace kestrane::variants::early {

inline constexpr Vec2 kGravity{0, 14.9};

enum class Menu {
    none,
    pause,
    finished,  ///< With a next level.
    ended,     ///< Finished without one.
    failed,    ///< Slower than bronze.
};

struct Run {
    explicit Run(Scene& owner);

    /// At the first touch of a control, or by itself at frame 100.
    void start();
    /// Contacts of the first frames are the rider settling down.
    bool has_settled() const { return timAd > 50; }
    bool is_over() const { return menu != Menu::none && menu != Menu::pause; }
    /// The clock to three decimals, as it is shown and stored.
    double shown_time() const { return std::round(time * 1000) / 1000; }
    std::string time_text() const;

    Scene& scene;
    Game& game;
    const Setup setup;

    // From the bottom up. The camera moves `land`, which holds the next five.
    const Group background, land, scenery, suspension, ground, rider_back, figure, hud_texts, hud, menus, panel;

    physics::World world{kGravity};
    const std::vector<Image> bombs;
    Rider rider;
    Vehicle vehicle;
    const Image head_custom;
    const Text tapRestart;

    int timAd = 0;  ///< Frames since the scene was entered.
    double time = 0;
    bool started = false;
    bool clock_stopped = true;
    bool crashed = false;
    /// A wheel came off after the first frames.
    bool Udar = false;
    int throttle = 0, lean = 0;  ///< -1, 0 or 1.
    /// A wheel pressed on the ground in the last step.
    bool rolling = false;
    Menu menu = Menu::none;
};

}  // namespace kestrane::variants::early
