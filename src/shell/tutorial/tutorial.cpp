/*
 * Plays a tour as a chain of steps. introduce looks a step up and leaves it out if its flag is
 * already seen, hello puts its overlay on screen, and the overlay's end calls finish, which runs
 * the step's action and then asks a question, waits, or goes straight on to the next introduce.
 * The one overlay is kept with the game, while step and hooks travel by copy in the callbacks.
 */
#include "shell/tutorial/tutorial.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/tutorial/lessons.h"
#include "shell/tutorial/overlay.h"
#include "shell/tutorial/steps.h"
#include "shell/ui/dialog.h"

namespace kestrane::tutorial {
namespace {

constexpr int kYesButton = 2;

struct OpenStep {
    std::optional<Overlay> overlay;
};

void call(const Hooks& hooks, HookedAction action) {
    if (action && hooks.owner.alive() && hooks.*action) (hooks.*action)();
}

// A tour ends here once find_step knows no step by the name in next: introduce then returns
// without opening anything.
void go_on(Game& game, const Step& step, const Hooks& hooks) {
    call(hooks, step.action_after_pause);
    introduce(game, step.next, hooks);
}

void ask(Game& game, const Step& step, const Hooks& hooks) {
    const std::string key(step.question.key);
    const Texts& texts = game.language;
    const std::vector<std::string> labels{texts.get_text(key + "_b1"), texts.get_text(key + "_b2")};
    game.dialog.show_alert(hooks.owner, texts.get_text(key), labels, [&game, step, hooks](int button) {
        if (button == kYesButton) return go_on(game, step, hooks);
        game.mark_seen(step.question.tour_done);
        game.mark_seen(step.question.step_done);
    });
}

// The overlay goes before the owner is checked, so a step closes even if its screen has ended, and
// only what would follow is dropped.
void finish(Game& game, const Step& step, const Hooks& hooks) {
    game.kept<OpenStep>().overlay.reset();
    if (!hooks.owner.alive()) return;

    call(hooks, step.action);
    // A question takes the place of the pause: pause_ms is not read then, and a yes goes on at
    // once.
    if (!step.question.key.empty()) return ask(game, step, hooks);
    if (step.pause_ms == 0) return go_on(game, step, hooks);
    game.platform.clock.start_timer(hooks.owner, step.pause_ms, 1, [&game, step, hooks] { go_on(game, step, hooks); });
}

}  // namespace

void hello(Game& game, Speaker who, std::string_view name, bool atBottom, const Hooks& hooks) {
    // An unknown name falls back to a default Step, which has no flag to mark, no control to point
    // at and nothing to do at its end.
    const Step step = find_step(name, game.gWS.load_pc).value_or(Step());
    if (step.marks) game.mark_seen(step.marks);

    const Page page{.who = who,
                    .at_bottom = atBottom,
                    .lesson = lesson_text(name, game.gWS.language, game.gWS.load_pc),
                    .control = step.spot.control ? hooks.*step.spot.control : Node(),
                    .shape = step.spot.shape,
                    .arrow = step.spot.arrow,
                    .key = step.key};
    game.kept<OpenStep>().overlay.emplace(game, page, [&game, step, hooks] { finish(game, step, hooks); });
}

void introduce(Game& game, std::string_view name, const Hooks& hooks) {
    const std::optional<Step> step = find_step(name, game.gWS.load_pc);
    if (!step || (step->unless && game.setting.*step->unless == Help::seen)) return;
    hello(game, step->who, name, step->at_bottom, hooks);
}

void introduce_ride(Game& game, std::string_view level_title) {
    if (game.setting.h_editor_9 == Help::seen) introduce(game, "editor 10");
    // If both calls open a step, this one stays, since hello puts its overlay in place of the open
    // one.
    introduce(game, hint_of_level(level_title));
}

}  // namespace kestrane::tutorial
