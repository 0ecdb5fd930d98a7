/*
 * Sets up a ride in which walls, a rag doll, the level's lines and a motorbike share one physics
 * world, and advances it from the clock's late frame. Buttons only set the bike's throttle and
 * lean, which the next update() applies. The doll's layer stays put, while the layer with the bike
 * and the lines is shifted so that the bike stays in mid-screen.
 */
#include "variants/prototype/prototype_scene.h"

#include "platform/files/files.h"
#include "platform/physics/debug_outlines.h"
#include "platform/runtime/platform.h"
#include "platform/widgets/image_button.h"
#include "shell/hud.h"
#include "shell/ui/look.h"
#include "variants/early_game/track.h"
#include "variants/prototype/playthings.h"

namespace kestrane::variants {

PrototypeScene::PrototypeScene(Game& game) : Scene(game) {
    game.hud.hide();
    add_cover(fixed_layer_, kWhite);
    add_wall_frame(world_);
    add_rag_doll(world_, fixed_layer_, {100, 100});

    // A file that can't be read counts as empty text and an unreadable count as 0, so the scene
    // then opens without lines.
    TextReader level(read_file(game.folders.documents / gWS.pathLevel).value_or(""));
    const double count = level.read_number().value_or(0);
    early::add_solid_lines(world_, world_layer_, early::read_plain_lines(level, count), kBlack, {1, 0.5, 0.1});
    // Added after the bike and the lines, so that the outlines lie over both.
    outlines_ = world_layer_->add_segments();

    add_buttons();
    game.platform.clock.late_frame.connect(scope(), [this] { update(); });
}

void PrototypeScene::add_buttons() {
    constexpr Vec2 kPad{100, 100}, kSmall{55, 55};
    // These helpers return closures that hold copies of their arguments, because the buttons call
    // them long after this method has returned.
    const auto throttle = [this](int state) { return [this, state] { bike_.throttle = state; }; };
    const auto lean = [this](int side, bool pressed) { return [=, this] { bike_.lean(side, pressed); }; };
    const auto leave = [this](const char* scene) { return [this, scene] { change_scene(scene, SceneEffect::fade); }; };
    const ImageButton buttons[] = {
        {"arrowblUP.png", "arrowUP.png", {60, 315}, kPad, throttle(1), throttle(0)},
        {"arrowblDOWN.png", "arrowDOWN.png", {60, 420}, kPad, throttle(-1), throttle(0)},
        {"arrowblL.png", "arrowL.png", {635, 420}, kPad, lean(-1, true), lean(-1, false)},
        {"arrowbl.png", "arrow.png", {740, 420}, kPad, lean(1, true), lean(1, false)},
        {"pause.png", "", {700, 35}, kSmall, {}, leave("editor")},
        {"pause.png", "", {765, 35}, kSmall, {}, leave("game")},
    };
    for (const ImageButton& button : buttons) add_image_button(view(), button);
}

void PrototypeScene::update() {
    bike_.drive();
    world_.step();
    bike_.draw();
    // Uses the position after the step; taken before it, the view would trail the bike by one
    // step.
    world_layer_->position = kScreenCentre - bike_.position();
    physics::draw_outlines(world_, outlines_);
}

}  // namespace kestrane::variants
