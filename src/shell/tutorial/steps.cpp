/*
 * Holds the tutorial's steps as constant data and finds them by name; nothing here shows a step or
 * sets a flag. Steps are chained by the name in `next`: the garage runs from "customize 1" to
 * "customize 7", the editor from "editor 3" to "editor 9". "editor", "editor 2" and "editor 10"
 * are in no chain and have to be asked for by name. Hooks and flags are given as pointers to
 * members, so the tables depend on no particular screen or player.
 */
#include "shell/tutorial/steps.h"

#include <span>

#include "shell/ui/keys.h"

namespace kestrane::tutorial {
namespace {

using enum Speaker;
using enum HoleShape;
using enum ArrowSide;

/// Long enough for the editor to show off the photo.
constexpr double kPhotoMs = 2500;

/// A step that stands alone and shows once.
constexpr Step hint(std::string_view name, Speaker who, HelpFlag flag) {
    // The one flag serves as both condition and mark, which is what limits the step to a single
    // showing. In the chains the two can differ: "editor 3" depends on `h_editor` but marks
    // `h_editor_2`.
    return {.name = name, .who = who, .unless = flag, .marks = flag};
}

// clang-format off
constexpr Step kSteps[] = {
    {.name = "customize 1", .at_bottom = false, .unless = &HelpFlags::h_customize_1, .marks = &HelpFlags::h_customize_1,
     .question = {"Tutorial_customize", &HelpFlags::h_customize, &HelpFlags::h_customize_1}, .next = "customize 2"},
    {.name = "customize 2", .at_bottom = false, .spot = {&Hooks::icons_skin, tile, right}, .next = "customize 3"},
    {.name = "customize 3", .spot = {&Hooks::skin, bar, right}, .next = "customize 4"},
    {.name = "customize 4", .spot = {&Hooks::MenuColor, circle, left}, .key = keys::f, .next = "customize 5"},
    {.name = "customize 5", .at_bottom = false, .spot = {&Hooks::vehicleb, bar, left}, .key = keys::camera,
     .action = &Hooks::start, .next = "customize 6"},
    {.name = "customize 6", .spot = {&Hooks::select_R, circle, left}, .key = keys::down,
     .action = &Hooks::start2, .next = "customize 7"},
    {.name = "customize 7"},

    {.name = "editor", .who = duva, .unless = &HelpFlags::h_editor, .spot = {&Hooks::icon2p, tile, right},
     .action = &Hooks::start},
    {.name = "editor 2", .who = duva, .unless = &HelpFlags::h_editor},
    {.name = "editor 3", .who = duva, .unless = &HelpFlags::h_editor, .marks = &HelpFlags::h_editor_2,
     .question = {"Tutorial_editor", &HelpFlags::h_editor, &HelpFlags::h_editor_2}, .next = "editor 4"},
    {.name = "editor 4", .who = duva, .at_bottom = false, .spot = {&Hooks::Menu1b, circle, right},
     .action = &Hooks::start, .next = "editor 5"},
    {.name = "editor 5", .who = duva, .at_bottom = false, .spot = {&Hooks::line_tool, circle, right},
     .next = "editor 6"},
    {.name = "editor 6", .who = duva, .at_bottom = false, .spot = {&Hooks::curve_tool, circle, right},
     .next = "editor 7"},
    {.name = "editor 7", .who = duva, .at_bottom = false, .spot = {&Hooks::line_type_tool, circle, right},
     .action = &Hooks::start1, .next = "editor 8"},
    {.name = "editor 8", .who = duva, .at_bottom = false, .spot = {&Hooks::photo_tool, circle, right},
     .action = &Hooks::start2, .pause_ms = kPhotoMs, .action_after_pause = &Hooks::start1, .next = "editor 9"},
    {.name = "editor 9", .who = duva, .at_bottom = false, .marks = &HelpFlags::h_editor_9,
     .spot = {&Hooks::test_ride_tool, circle, right}, .action = &Hooks::start_run},
    hint("editor 10", duva, &HelpFlags::h_editor),

    hint("online", speedy, &HelpFlags::h_online),
    hint("online 1", speedy, &HelpFlags::h_online_1),
    hint("online 2", speedy, &HelpFlags::h_online_2),
    hint("online 3", speedy, &HelpFlags::h_online_3),

    hint("score", grumbo, &HelpFlags::h_score),
    hint("b1", grumbo, &HelpFlags::h_b1),
    hint("b2", grumbo, &HelpFlags::h_b2),
    hint("b3", grumbo, &HelpFlags::h_b3),
    hint("b4", grumbo, &HelpFlags::h_b4),
};

/// On a desktop, keys stand for two of the garage's buttons, and the editor's tools need no menu to be opened.
constexpr Step kDesktopSteps[] = {
    {.name = "customize 5", .at_bottom = false, .key = keys::camera, .action = &Hooks::start, .next = "customize 6"},
    {.name = "customize 6", .key = keys::down, .action = &Hooks::start2, .next = "customize 7"},

    {.name = "editor 4", .who = duva, .at_bottom = false, .next = "editor 5"},
    {.name = "editor 5", .who = duva, .spot = {&Hooks::line_tool, circle, right}, .next = "editor 6"},
    {.name = "editor 6", .who = duva, .spot = {&Hooks::curve_tool, circle, right}, .next = "editor 7"},
    {.name = "editor 7", .who = duva, .spot = {&Hooks::line_type_tool, circle, right}, .next = "editor 8"},
    {.name = "editor 8", .who = duva, .at_bottom = false, .spot = {&Hooks::photo_tool, circle, left},
     .action = &Hooks::start2, .pause_ms = kPhotoMs, .next = "editor 9"},
    {.name = "editor 9", .who = duva, .at_bottom = false, .marks = &HelpFlags::h_editor_9,
     .spot = {&Hooks::test_ride_tool, circle, left}, .action = &Hooks::start_run},
};
// clang-format on

struct LevelHint {
    // `step` has to be a name in `kSteps`, and needs a lesson under the same name.
    std::string_view title, step;
};

// Titles are compared exactly, so a level that is renamed loses its hint until its row follows.
// "Tree" leads to "b4", whose step marks `h_b4` and whose lesson is about checkpoints.
constexpr LevelHint kLevelHints[] = {
    {"Triko", "score"}, {"Airbou", "b1"}, {"Rosta", "b2"}, {"Clifato", "b3"}, {"Tree", "b4"},
};

std::optional<Step> find_in(std::span<const Step> steps, std::string_view name) {
    for (const Step& step : steps) {
        // Returns a copy, which the caller may keep or change without touching the table. With two
        // rows of one name the first would win.
        if (step.name == name) return step;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Step> find_step(std::string_view name, bool desktop) {
    // A desktop row replaces the step as a whole; nothing is merged. What it leaves out takes the
    // default of `Step`, not the value in `kSteps`: "customize 5" has no spot on a desktop, though
    // the row in `kSteps` has one. A change to a shared step may thus be needed in both tables.
    const std::optional<Step> step = desktop ? find_in(kDesktopSteps, name) : std::nullopt;
    // Also the way for desktop steps without a row of their own: "editor 7" is found in the first
    // table, its `next`, "editor 8", there again, but "editor 10" only here. `next` is just a
    // name, so each link has to be looked up with the same `desktop` value, or the chain would
    // change tables halfway.
    return step ? step : find_in(kSteps, name);
}

std::string_view hint_of_level(std::string_view title) {
    for (const LevelHint& level : kLevelHints) {
        if (level.title == title) return level.step;
    }
    // Empty means that the level has no hint. It is no step's name, so `find_step` finds nothing
    // for it either.
    return {};
}

}  // namespace kestrane::tutorial
