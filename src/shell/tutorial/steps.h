// The script of the tutorial: who says each step, what it points at, and what follows it.
#pragma once

#include <optional>
#include <string_view>

#include "shell/store/help_flags.h"
#include "shell/tutorial/spotlight.h"
#include "shell/tutorial/tutorial.h"

namespace kestrane::tutorial {

using HookedControl = Node Hooks::*;
using HookedAction = std::function<void()> Hooks::*;

struct Spot {
    HookedControl control = nullptr;
    HoleShape shape = HoleShape::circle;
    ArrowSide arrow = ArrowSide::left;
};

/// Whether to go on with a tour.
struct Question {
    /// The text key; its buttons are `key`_b1 (no) and `key`_b2.
    std::string_view key;
    /// Set by a no.
    HelpFlag tour_done = nullptr, step_done = nullptr;
};

struct Step {
    std::string_view name;
    Speaker who = Speaker::grumbo;
    bool at_bottom = true;
    /// A screen does not open the step once this is seen.
    HelpFlag unless = nullptr;
    /// Seen from the moment that the step opens.
    HelpFlag marks = nullptr;
    Spot spot;
    /// Its release ends the step too.
    std::string_view key;

    // What the step's end brings, in this order.
    HookedAction action = nullptr;
    Question question;
    double pause_ms = 0;
    HookedAction action_after_pause = nullptr;
    std::string_view next;
};

/// The step as it goes on a desktop or on a touch screen.
std::optional<Step> find_step(std::string_view name, bool desktop);

/// The step that explains what a career level brings for the first time; empty for most levels.
std::string_view hint_of_level(std::string_view title);

}  // namespace kestrane::tutorial
