/*
 * Builds the editor's screen from its parts and passes calls between them. The constructor runs in
 * member order, which is also the stacking order, so a part can be handed only what was built
 * before it. The action lambdas given to earlier parts capture the scene and reach later ones, so
 * they must not run until construction has ended. From then on signals from the canvas and the
 * panels close or interrupt other parts, and update() brings readouts, buttons and rider in line
 * with the document once a frame. The first successful save comes back through on_named().
 */
#include "editor/screen/editor_scene.h"

#include "editor/screen/shared_wiring.h"
#include "platform/runtime/platform.h"
#include "ride/figure/load_hel.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/tutorial/tutorial.h"

namespace kestrane::editor {
namespace {

// What the players of this editor know: the size of a picture, in pixels, and the lines of a bent brush stroke.
constexpr PixelSize kPictureSize{400, 240};
constexpr CurveCut kCurveCut{.steps = 10};

}  // namespace

EditorScene::EditorScene(Game& game)
    : Scene(game),
      words_(table_words(game.language, game.gWS.perexod_obj)),
      piece_(game, words_),
      canvas_(game, view(), document(), kCurveCut),
      controls_(view()->add_group()),
      panels_(game, controls_),
      readouts_(game, controls_, canvas_.tools().bench()),
      colors_(game, controls_),
      status_(game.platform.clock, view()),
      photo_veil_(view()->add_group()),
      pause_(game, view(), pause_actions()),
      naming_(game, view(), piece_, status_, naming_hooks()),
      help_(game, view(), {.for_object = document().is_object()}),
      stamps_(game, view()),
      photo_(game, canvas_.view(), photo_veil_, view(), kPictureSize, photo_hooks()),
      choice_(game.platform.scenes, gWS, canvas_.tools(), stamps_, colors_),
      commands_(*this, piece_, photo_, status_),
      input_(game, scope(), {canvas_, choice_, commands_, photo_, pause_, help_, naming_}),
      tool_buttons_(game, panels_, choice_, canvas_, document(), colors_, input_),
      level_buttons_(game, panels_, tool_buttons_, canvas_, document(), colors_, level_actions()) {
    game.hud.hide();
    game.sounds.fade_out_menu_music();
    if (!gWS.load_pc) add_pause_button();

    // The pause button asks this too, before it opens the menu. The help sheet is not in the list:
    // made here with passes_touches off, its backdrop blocks touches itself.
    canvas_.is_blocked = [this] { return naming_.is_shown() || pause_.is_open() || stamps_.is_shown(); };
    // A tap on the canvas closes only the color picker; the panels stay open until the finger
    // moves, so a drag clears them out of the way and a mere tap does not.
    canvas_.touched.connect(scope(), [this](TouchPhase phase) {
        if (phase == TouchPhase::began) colors_.close();
        if (phase == TouchPhase::moved) panels_.close();
    });
    panels_.button_touched.connect(scope(), [this] { canvas_.tools().interrupt(); });
    panels_.toggle_tapped.connect(scope(), [this](Panel panel) { toggle_panel(panel); });
    scope().each_frame([this] { update(); });
    // Called once by hand, so that pictures, texts and the rider come from the document without
    // waiting for the first frame.
    update();
    // Must follow the construction of level_buttons_, which registers the opener of the background
    // swatch; a picker carried over for that swatch could not be opened earlier.
    tool_buttons_.swatches().reopen_if_carried();
    // The hint marks no flag, so an editor built anew for another shape of the window would show it again.
    if (!document().is_object() && !rebuilt()) tutorial::introduce(game, "editor 2", {.owner = scope()});
}

Reshaping EditorScene::reshaping() const {
    return photo_.is_under_way() || commands_.is_waiting() ? Reshaping::later : Scene::reshaping();
}

// Unlike the lambdas of the other hooks, this call uses its arguments while photo_ is being
// constructed, so all six of them must be declared before photo_.
Photo::Hooks EditorScene::photo_hooks() {
    return editor::photo_hooks(controls_, canvas_, panels_, colors_, status_, piece_);
}

LevelButtons::Actions EditorScene::level_actions() {
    const auto show_help = [this] {
        help_.toggle();
        colors_.close();
        panels_.close();
    };
    return {.help = show_help,
            .publish = [this] { commands_.publish(); },
            .photograph = [this] { photo_.press_shutter(); },
            .test_ride = [this] { commands_.test_ride(); },
            .save = [this] { commands_.save(); }};
}

PauseMenu::Actions EditorScene::pause_actions() {
    return {.rename = [this] { naming_.rename(); },
            .remove = [this] { commands_.remove(); },
            .exit = [this] { commands_.exit(); }};
}

Naming::Hooks EditorScene::naming_hooks() {
    // on_abandoned runs only for a piece that has no name yet; cancelling a rename just closes the
    // prompt.
    return {.on_named = [this](bool name_was_free) { on_named(name_was_free); },
            .on_abandoned = [this] { change_scene(piece_.shelf().lobby()); }};
}

void EditorScene::add_pause_button() {
    const auto pause = [this] {
        // The color picker closes even when the canvas is blocked and the menu stays shut; the
        // panels close only if the menu does open.
        colors_.close();
        if (canvas_.is_blocked()) return;
        panels_.close();
        pause_.set_open(true);
    };
    editor::add_pause_button(game_, controls_, pause);
}

void EditorScene::toggle_panel(Panel panel) {
    editor::toggle_panel(panel, choice_, canvas_, panels_, colors_);
}

void EditorScene::update() {
    readouts_.update(!gWS.load_pc && panels_.is_open(Panel::right));
    tool_buttons_.update();
    level_buttons_.update();
    if (!document().is_object()) update_rider();
}

void EditorScene::update_rider() {
    const LevelSettings& settings = document().settings();
    const std::pair wanted{settings.sel_veh_n, settings.game_mode};
    // The exchange stores the wanted pair and compares the previous one in a single step. On the
    // first call rider_shown_ is empty, which equals no pair, so the rider is drawn. Later only a
    // change redraws it: from vehicle 1 in race to vehicle 1 in no_vehicle the pairs differ, and
    // the figure is shown again, alone.
    if (std::exchange(rider_shown_, wanted) == wanted) return;
    // Without this the new figure would be added on top of the old one. Vehicle 0 in the settings
    // is drawn as gWS.veh.
    canvas_.rider_layer()->clear();
    load_hel::show(game_.folders, canvas_.rider_layer(), {}, settings.sel_veh_n == 0 ? gWS.veh : settings.sel_veh_n,
                   {.rider_alone = settings.game_mode == LevelMode::no_vehicle});
}

void EditorScene::on_named(bool name_was_free) {
    choice_.choose(Tool::lines);
    // Where the first save overwrote an existing piece, the line tool is still chosen but the
    // introduction is skipped.
    if (!name_was_free) return;
    tutorial::introduce(game_, "editor 3",
                        {.owner = scope(),
                         .Menu1b = panels_.left_toggle(),
                         .line_tool = tool_buttons_.line_button,
                         .curve_tool = tool_buttons_.brush_button,
                         .line_type_tool = tool_buttons_.line_type_button,
                         .photo_tool = level_buttons_.photo_button,
                         .test_ride_tool = level_buttons_.test_ride_button,
                         .start = [this] { toggle_panel(Panel::left); },
                         .start1 = [this] { toggle_panel(Panel::right); },
                         .start2 = [this] { photo_.press_shutter(); },
                         .start_run = [this] { commands_.test_ride(); }});
}

}  // namespace kestrane::editor
