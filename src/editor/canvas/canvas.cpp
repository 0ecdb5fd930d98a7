/*
 * Ties the document, the tools and the display objects together. Touches on the background
 * rectangle go through touch() to the tools, which get the player's current settings from `gWS`
 * with each touch. Nothing is pushed back to the screen: update() reads the camera, the document
 * and the switches anew each frame and places everything by them. What is fixed to the screen
 * hangs on the view, what moves with the camera on the world group.
 */
#include "editor/canvas/canvas.h"

#include "editor/canvas/effects.h"
#include "editor/canvas/pen.h"
#include "editor/shelf/shelf.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane::editor {
namespace {

constexpr Vec2 kFinishSize{40, 40};
constexpr Vec2 kCursorSize{3, 3};

}  // namespace

Canvas::Canvas(Game& game, const Group& parent, Document& document, CurveCut curve_cut)
    : game_(game),
      document_(document),
      tools_(document, game.platform.clock, curve_cut),
      view_(parent->add_group()),
      back_(view_->add_rect(kScreenCentre, {})),
      grid_(view_->add_rect(kScreenCentre, {})),
      world_(view_->add_group()),
      drawing_(document, world_),
      start_mark_(world_->add_image("startplayer.png")),
      fin_mark_(world_->add_image("fin.png", {}, kFinishSize)),
      rider_(world_->add_group()),
      overlay_(tools_, world_),
      cursor_(view_->add_image("fin.png", {}, kCursorSize)),
      scope_(game.platform.clock) {
    GameState& gWS = game.gWS;
    // Reads the chosen object from `gWS` at each call, so a later choice needs no new hook.
    tools_.bench().load_stamp = [&game] {
        return Shelf(game.folders, LevelForm::object).load(game.gWS.sav_tool.object);
    };
    // Picking a line makes its pen the current one. The size is rounded down but kept at 1 or
    // more: 7.8 becomes 7, and 0.6 becomes 1.
    tools_.selection().line_picked.connect(scope_, [&gWS](const Pen& pen) {
        line_color(gWS) = pen.color;
        gWS.size = std::max(1.0, std::floor(pen.size));
        gWS.rounded = pen.rounded;
    });
    document.edited.connect(scope_, [&gWS] { gWS.level_sav = false; });
    // The rectangle is as large as the screen, so it catches touches wherever the canvas is seen.
    back_->on_touch([this, &gWS](const TouchEvent& event) {
        // A stamp can be thrown away by letting go of it over a button; every other drag passes under them.
        if (event.phase == TouchPhase::began && current_tool(gWS) != Tool::stamp) event.take_focus();
        touch(event.phase, {event.id, event.position});
        return true;
    });
    scope_.each_frame([this] { update(); });
    update();
}

void Canvas::touch(TouchPhase phase, Finger finger) {
    // Sent even while the canvas is blocked, so listeners hear of every touch.
    touched.emit(phase);
    // A gesture begun before the block is broken off here, not left half done.
    if (is_blocked()) return tools_.interrupt();
    if (current_tool(game_.gWS) == Tool::pipette) pick_color(finger.position);
    tools_.touch(phase, finger, options());
}

void Canvas::centre_on(Vec2 point) {
    // A world point is drawn at position + zoom * point. For the point {100, 50} the position is
    // the centre less {100, 50}, which adds up to the centre.
    document_.camera = {kScreenCentre - point, {1, 1}};
}

void Canvas::show_aids(bool shown) {
    aids_shown_ = shown;
    update();
}

void Canvas::update() {
    const Camera& camera = document_.camera;
    const Box& screen = game_.platform.stage.view();
    const bool grid_shown = aids_shown_ && game_.gWS.setkaON;

    back_->size = grid_->size = screen.size();
    back_->color = document_.settings().background;
    grid_->visible = grid_shown;
    grid_->filter = grid_filter(camera, screen);
    cursor_->visible = grid_shown && pointer_;
    // The pointer goes from the screen to a snapped working point and back, so the cursor jumps
    // from one grid point to the next.
    if (pointer_) cursor_->position = camera.to_screen(camera.working_point(*pointer_, true));

    world_->position = camera.position;
    world_->scale = camera.zoom;
    // The inverse camera turns the screen's box into the part of the world in view. An item whose
    // changed copy is being previewed is hidden, or both would be seen.
    drawing_.update(camera.transform().inverse()(screen), tools_.bench().preview.replaces);
    overlay_.update();
    overlay_.set_frame_visible(aids_shown_);

    start_mark_->position = rider_->position = document_.start();
    start_mark_->visible = aids_shown_ && document_.is_object();
    rider_->visible = aids_shown_;
    fin_mark_->visible = document_.finish().has_value();
    fin_mark_->position = document_.finish().value_or(Vec2{});
}

ToolOptions Canvas::options() const {
    GameState& gWS = game_.gWS;
    return {.tool = current_tool(gWS),
            .grid = gWS.setkaON,
            .snap = gWS.on_snap,
            .scenery = draws_scenery(gWS),
            .pen = {line_color(gWS), gWS.size, gWS.rounded},
            .screen = game_.platform.stage.view()};
}

void Canvas::pick_color(Vec2 point) {
    // Or a finger on empty canvas would pick the grid's grey.
    grid_->visible = cursor_->visible = false;
    const Color sample = game_.platform.stage.sample(point);
    // Brings the grid and cursor back only if they are due to be shown, which a plain "visible =
    // true" would not heed.
    update();
    // A transparent or pure white sample leaves the pen's colour as it was; any other is taken at
    // full opacity.
    if (sample.a > 0 && sample.with_alpha(1) != kWhite) line_color(game_.gWS) = sample.with_alpha(1);
}

}  // namespace kestrane::editor
