// The guided tutorial: a screen opens the first step of a strand, and the rest follows by itself.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/lifetime.h"
#include "platform/display/handle.h"

namespace kestrane {
class Game;
}

namespace kestrane::tutorial {

enum class Speaker { grumbo, speedy, duva };

/// What a screen lends to its tour. A spotlight fits itself to its control's box and follows it as it moves.
struct Hooks {
    /// The screen's scope. Once it is over no callback runs, and the tour stops after the open step.
    Lifetime owner;

    // The garage.
    Node icons_skin;  ///< One of the first skin cards.
    Node skin;        ///< The row of item categories.
    Node MenuColor;   ///< The colour square.
    Node vehicleb;    ///< Switches between rider and vehicle.
    Node select_R;    ///< Chooses the next vehicle.

    // The editor's lobby.
    Node icon2p;  ///< The tile that makes a new level.

    // The editor.
    Node Menu1b;  ///< Opens the tool menu.
    Node line_tool, curve_tool, line_type_tool, photo_tool, test_ride_tool;

    // Each does what a tap on its control would.
    std::function<void()> start;      ///< `vehicleb`, `icon2p` or `Menu1b`.
    std::function<void()> start1;     ///< The editor's right-hand menu button.
    std::function<void()> start2;     ///< `select_R` or `photo_tool`.
    std::function<void()> start_run;  ///< `test_ride_tool`.
};

/// Opens a step at once, in place of any that is open. A name that is no step's gives an empty panel.
void hello(Game& game, Speaker who, std::string_view step, bool atBottom = false, const Hooks& hooks = {});

/// Opens a step with its own speaker and side, unless the help flags say that the player is past it. Screens open
/// "customize 1", "editor", "editor 2", "editor 3", "online" and "online 1" to "online 3" this way.
void introduce(Game& game, std::string_view step, const Hooks& hooks = {});

/// For the ride, once it is built: the close of the editor tour, or the hint of a level that brings something new.
void introduce_ride(Game& game, std::string_view level_title);

}  // namespace kestrane::tutorial
