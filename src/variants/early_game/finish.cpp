/*
 * Settles a finished run: stops the clock, stores the time, writes the results onto the menu layer
 * and picks the menu that the scene then opens. A run over the last threshold leaves early, with
 * its time stored but without medal or progress. The like button and the rating question go on
 * working through callbacks afterwards.
 */
#include "variants/early_game/finish.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/server/server.h"
#include "shell/state/counts.h"
#include "shell/store/counter_files.h"
#include "shell/store/medal_file.h"
#include "shell/store/names.h"
#include "shell/ui/dialog.h"
#include "shell/ui/look.h"

namespace kestrane::variants::early {
namespace {

constexpr std::string_view kRatingLevel = "The Pit";
constexpr Vec2 kMedalPlace{400, 150};

void raise_progress(Game& game) {
    const GameState& gWS = game.gWS;
    // The name becomes part of a file's name, so an unsuitable one stores no progress.
    if (!is_safe_file_name(gWS.NameWorld)) return;
    MedalFile medals = MedalFile::load_cup(game.folders, gWS.NameWorld);
    // The maximum keeps a replay from taking progress back: with 7 stored, finishing level 3
    // leaves 7.
    if (gWS.NomerLevel <= gWS.kolvoLevel) medals.OpenLev = std::max(medals.OpenLev, gWS.NomerLevel);
    medals.save_cup(game.folders, gWS.NameWorld);
}

void ask_for_rating(Game& game) {
    if (RatingFile::load(game.folders).rated) return;
    // Stored before the question is asked, so it comes up once, whatever the answer.
    RatingFile{.rated = true}.save(game.folders);
    Platform& platform = game.platform;
    const Texts& language = game.language;
    game.dialog.show_alert(platform.scope, language.get_text("rate_older"),
                           {language.get_text("cancel"), language.get_text("ok")}, [&platform](int answer) {
                               const std::string store = platform.settings.link("store");
                               // Answer 2 is "ok", the second label. An empty link opens nothing.
                               if (answer == 2 && !store.empty()) platform.system.open_link(store);
                           });
}

void add_like_button(Run& run) {
    const Group like = run.menus->add_group({400, 150});
    const Shape area = like->add_rect({}, {235, 55}, kTransparent);
    const Image thumb = like->add_image("i_like.png", {-90, 0}, Vec2{50, 50});
    const Text label = add_text(like, "", {-55, 0}, 28, kWhite, Align::left);
    const auto show = [thumb, label, like_text = run.game.language.get_text("I like")](int likes, bool liked) {
        label->text = fmt::format("{} ({})", like_text, likes);
        thumb->color = label->color = liked ? kGold : kWhite;
    };
    show(run.game.gWS.rate, run.setup.record.liked);
    // A level already liked keeps its gold label but gets no touch handler.
    if (run.setup.record.liked) return;

    area->on_touch([&run, area, show](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::ended) return false;
        // Removing the touch area first makes a second tap impossible, so one like is sent per
        // run.
        area->remove();
        // The extra like is only shown; the stored count stays as it was.
        show(run.game.gWS.rate + 1, true);
        run.game.server.send(Request::post("rate_write.php?").without_headers().param("n", run.game.gWS.nLevel));
        console::print("like");
        run.setup.save_record(run.game, run.shown_time(), true);
        return true;
    });
}

}  // namespace

Menu take_finish(Run& run) {
    Game& game = run.game;
    const Setup& setup = run.setup;
    const double time = run.shown_time();
    run.clock_stopped = true;
    // Passes on the stored like, so that saving a time doesn't clear it.
    setup.save_record(game, time, setup.record.liked);
    add_text(run.menus, game.language.get_text("time: ") + run.time_text(), {400, 230}, 36);
    add_text(run.menus, game.language.get_text("best: ") + best_text(setup.record.best), {400, 275}, 36);

    if (setup.is_published() && setup.has_record()) add_like_button(run);
    if (setup.mode == Perexod::playlevels) {
        const auto& [B1, B2, B3] = setup.level.thresholds;
        // Each threshold still belongs to its medal: with 20, 30 and 40, a time of 20 earns the
        // first, 25 the second, 40 the third, and 40.1 fails.
        if (time > B3) return Menu::failed;
        if (setup.title == kRatingLevel) ask_for_rating(game);
        if (time > 0)
            run.menus->add_image(time <= B1   ? "1st.png"
                                 : time <= B2 ? "2st.png"
                                              : "3st.png",
                                 kMedalPlace, Vec2{80, 80});
    }
    if (setup.is_built_in()) raise_progress(game);
    const bool is_listed = setup.is_built_in() || setup.mode == Perexod::userlevels;
    // Menu::finished is the one that offers the next level: level 5 of 10 gives it, level 10 of 10
    // gives Menu::ended.
    return is_listed && game.gWS.NomerLevel < game.gWS.kolvoLevel ? Menu::finished : Menu::ended;
}

}  // namespace kestrane::variants::early
