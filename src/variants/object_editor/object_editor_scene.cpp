/*
 * Assembles the object editor from the shared editor parts and wires them together. The
 * constructor builds the parts in member order, adds the right panel's buttons and connects the
 * canvas, panels, upload and keys to handlers bound to the scene's scope. The Workpiece holds the
 * document that the canvas and the tool buttons work on, while the tool number lies in the shared
 * gWS. A test ride or an upload first checks the name and the picture, then saves, and goes on
 * only if the save succeeded.
 */
#include "variants/object_editor/object_editor_scene.h"

#include <algorithm>

#include "variants/object_editor/object_words.h"

#include "editor/screen/shared_wiring.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/ui/help_box.h"
#include "shell/ui/keys.h"
#include "shell/ui/toast.h"

namespace kestrane::variants {
namespace {

using editor::Panel;
using editor::Place;
using editor::Tool;

constexpr editor::MenuItem kHazards[] = {{Tool::bomb, "Bomb_b"}, {Tool::saw, "Saw_b"}};
constexpr editor::MenuItem kBonuses[] = {
    {Tool::speed_boost, "turbo_b"},     {Tool::low_gravity, "gr_on_b"}, {Tool::normal_gravity, "gr_off_b"},
    {Tool::checkpoint, "checkpoint_i"}, {Tool::star, "zvezd"},          {Tool::change_gravity, "grav_b"},
};

/// The right panel's one row, counted from its toggle; on a desktop, a column.
constexpr Place kHelp{Panel::right, {-4, 0}, {0, 8}};
// The first pair is the place in the row, the second in the desktop's column: three steps from the
// toggle, or row 9 of column 0. A new button needs a free place in both.
constexpr Place kCentre{Panel::right, {-3, 0}, {0, 9}};
constexpr Place kCamera{Panel::right, {-2, 0}, {0, 10}};
constexpr Place kSave{Panel::right, {-1, 0}, {0, 11}};

/// An object's picture is smaller than a level's, in pixels.
constexpr PixelSize kPictureSize{300, 180};
/// A bent stroke ends with its last step twice over, as objects drawn here always have.
constexpr editor::CurveCut kCurveCut{.steps = 10, .last_step_twice = true};

constexpr Vec2 kWelcomeSize{380, 170};
constexpr std::string_view kCarriedWelcome = "object welcome";
/// Long enough for the saving text to show.
constexpr double kTestRideDelayMs = 30;

Request object_name_check(std::string_view name) {
    return Request::post("level_f.php?").param("n", name).without_headers();
}

/// Objects go beside the levels, under addresses and headers of their own, and count as up once the server has
/// been told of them.
editor::PublishingRoute object_route(const editor::EditorWords& words) {
    return {.name_check = object_name_check,
            .upload_prefix = "/",
            .upload_headers = {{"Content-Type", "multipart/text"}},
            .own_upload_headers = true,
            .completion = editor::Completion::announced,
            .taken_name = words.taken_name,
            .network_failed = words.network_failed};
}

/// The object editor always works on an object, whatever the scene before it was doing.
Game& on_objects(Game& game) {
    // Set while the argument for piece_ is evaluated, so the flag holds before the Workpiece is
    // built.
    game.gWS.perexod_obj = true;
    return game;
}

}  // namespace

// Both the help overlay and the tool choice are given this set, so a change here reaches both.
const editor::ToolSet kObjectTools{
    .hazards = kHazards, .bonuses = kBonuses, .moves_items = false, .start_label = "tool:center"};

// document() reads piece_, so piece_ must be built before the canvas and whatever else takes the
// document. The hooks of pause_ and naming_ reach members that are built after them, so they must
// not be called until those exist.
ObjectEditorScene::ObjectEditorScene(Game& game)
    : Scene(game),
      words_(object_words(game.language)),
      piece_(on_objects(game), words_, kShortLevelStyle),
      canvas_(game, view(), document(), kCurveCut),
      controls_(view()->add_group()),
      panels_(game, controls_),
      readouts_(game, controls_, canvas_.tools().bench()),
      colors_(game, controls_),
      status_(game.platform.clock, view()),
      photo_veil_(view()->add_group()),
      pause_(game, view(),
             {.rename = [this] { naming_.rename(); },
              .remove = [this] { commands_.remove(); },
              .exit = [this] { commands_.exit(); }}),
      naming_(game, view(), piece_, status_,
              {.on_named =
                   [this](bool name_was_free) {
                       // Every naming goes back to the line tool, while only a free name brings
                       // the welcome.
                       choice_.choose(Tool::lines);
                       if (name_was_free) welcome();
                   },
               .on_abandoned = [this] { change_scene(piece_.shelf().lobby()); }}),
      help_(game, view(),
            {.for_object = true, .tools = kObjectTools, .words_as_written = true, .passes_touches = true}),
      stamps_(game, view()),
      photo_(game, canvas_.view(), photo_veil_, view(), kPictureSize, photo_hooks()),
      welcome_layer_(view()->add_group()),
      choice_(game.platform.scenes, gWS, canvas_.tools(), stamps_, colors_, kObjectTools),
      commands_(*this, piece_, photo_, status_),
      input_(game, scope(), {canvas_, choice_, commands_, photo_, pause_, help_, naming_}),
      tool_buttons_(game, panels_, choice_, canvas_, document(), colors_, input_) {
    game.hud.hide();
    game.sounds.fade_out_menu_music();
    add_object_buttons();
    add_pause_button();
    tool_buttons_.swatches().reopen_if_carried();
    if (game.platform.scenes.carried_as<bool>(kCarriedWelcome)) welcome(true);

    // Help is left out, since it lets touches through and the canvas has to receive the touch that
    // closes it. The pause button and the back key ask this too.
    canvas_.is_blocked = [this] { return naming_.is_shown() || pause_.is_open() || stamps_.is_shown(); };
    canvas_.touched.connect(scope(), [this](TouchPhase phase) {
        if (phase == TouchPhase::began && help_.is_shown()) close_help();
        if (phase == TouchPhase::began) colors_.close();
        // Panels wait for a movement, so a mere tap on the canvas leaves them open.
        if (phase == TouchPhase::moved) panels_.close();
    });
    panels_.button_touched.connect(scope(), [this] { canvas_.tools().interrupt(); });
    panels_.toggle_tapped.connect(scope(), [this](Panel panel) { toggle_panel(panel); });
    // Replaces the text that start_upload() put up, on success and on failure alike.
    upload_.finished.connect(
        scope(), [this](bool uploaded) { status_.conclude(uploaded ? words_.uploaded : words_.upload_failed); });
    scope().each_frame([this] {
        readouts_.update(panels_.is_open(Panel::right));
        tool_buttons_.update();
    });
    // The phone's back key leaves, as Exit does, but only from the open right panel.
    game.platform.input.key.connect(scope(), [this](const KeyEvent& key) {
        if (key.pressed() && key.name == keys::back && panels_.is_open(Panel::right) && !canvas_.is_blocked()) {
            commands_.exit_asking(leave_by_back_key());
        }
    });
}

ObjectEditorScene::~ObjectEditorScene() {
    auto* carried = game_.platform.scenes.carried();
    const auto shown = [](const Node& box) { return box->visible; };
    // This body runs before the members are destroyed, so the boxes are still there to ask. A
    // visible one has not been put away yet. When carried is null there is nowhere to leave word,
    // and the boxes are not looked at.
    if (carried && std::ranges::any_of(welcome_layer_->children(), shown)) {
        (*carried)[std::string(kCarriedWelcome)] = true;
    }
}

editor::Photo::Hooks ObjectEditorScene::photo_hooks() {
    return editor::photo_hooks(controls_, canvas_, panels_, colors_, status_, piece_);
}

void ObjectEditorScene::add_object_buttons() {
    const auto show_help = [this] {
        help_.toggle();
        colors_.close();
        panels_.close();
    };
    panels_.add_button(kHelp, "208.png", {.on_press = show_help});
    const Image centre = tool_buttons_.add_tool(kCentre, Tool::start, "startplayerb");
    centre->on_tap([this](const TapEvent& tap) {
        // Exactly the second tap: a count of 3 does not centre again.
        if (tap.count == 2) canvas_.centre_on(document().start());
        return true;
    });
    panels_.add_button(kCamera, "camera.png", {.on_press = [this] { photo_.press_shutter(); }});
    panels_.add_button(kSave, "save.png", {.on_release = [this] { commands_.save(); }});
}

void ObjectEditorScene::add_pause_button() {
    const auto pause = [this] {
        colors_.close();
        // The colour picker closes even when the rest is refused. Help needs a test of its own, as
        // is_blocked leaves it out.
        if (canvas_.is_blocked() || help_.is_shown()) return;
        panels_.close();
        pause_.set_open(true);
    };
    editor::add_pause_button(game_, controls_, pause);
}

/// The touch that puts the help away draws a line, whatever the tool label says.
void ObjectEditorScene::close_help() {
    help_.close();
    // Written straight to gWS, past choice_, so the label can still name another tool. A curve
    // begun earlier is dropped, so that the touch starts a line of its own.
    gWS.sav_tool.number = static_cast<int>(Tool::lines);
    canvas_.tools().abandon_curve();
}

/// Greets the player once, the first time an object gets a name of its own.
void ObjectEditorScene::welcome(bool at_once) {
    add_help(*this, std::string(kObjectWelcome), welcome_layer_, &HelpFlags::h_editor, kWelcomeSize, at_once);
}

void ObjectEditorScene::toggle_panel(Panel panel) {
    editor::toggle_panel(panel, choice_, canvas_, panels_, colors_);
}

void ObjectEditorScene::upload() {
    // Tested from left to right, so check_picture() runs only for a named object with no upload
    // under way.
    if (upload_.is_running() || !piece_.is_named() || !piece_.check_picture()) return;
    // Either sign is enough: no login, or a nick that is still kNobody.
    if (!gWS.login || gWS.nick == kNobody) return game_.toast.show(words_.not_signed_in);
    words_.upload.confirm(game_, scope(), [this] { start_upload(); });
}

void ObjectEditorScene::test_ride() {
    if (!piece_.is_named() || !piece_.check_picture()) return;
    status_.show(words_.saving);
    // Saving at once would leave no frame in which to draw the text. perexod changes only after a
    // good save, so a failed one stays in the editor with the text taken down.
    scope().after(kTestRideDelayMs, [this] {
        if (!piece_.save()) return status_.hide();
        gWS.perexod = Perexod::editor;
        change_scene("game");
    });
}

void ObjectEditorScene::start_upload() {
    // The photo is finished before the save, and the files are read after it, so that the upload
    // carries what was just saved.
    photo_.finish();
    status_.show(words_.uploading);
    if (!piece_.save()) return status_.hide();
    const editor::Shelf& shelf = piece_.shelf();
    const std::string& name = piece_.name();
    // The key's vehicle part stays empty: an object has no vehicle.
    upload_.start(game_,
                  {.key = {name, gWS.nick, 0},
                   .level_text = read_file(shelf.file(name)).value_or(""),
                   .picture = read_file(shelf.picture(name)).value_or("")},
                  object_route(words_), scope());
}

}  // namespace kestrane::variants
