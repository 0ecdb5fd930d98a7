#include "menus/account/keyboard_overlay.h"

#include "shell/scene.h"
#include "shell/ui/look.h"

namespace kestrane::menus {
namespace {

constexpr double kRaise = 25;
constexpr Vec2 kEchoPlace{400, 100};
constexpr double kFadeMs = 400;

}  // namespace

KeyboardOverlay::KeyboardOverlay(Scene& scene)
    : scene_(scene), cover_(scene), layer_(cover_.renew()), keyboard_(scene.game(), layer_) {
    layer_->position.y = -kRaise;
    layer_->alpha = 0;
    add_cover(layer_, kBlack.with_alpha(0.8))->block_touches();
    defaultField_ = add_text(layer_, "", kEchoPlace, 48);
}

void KeyboardOverlay::edit(CredentialBoxes& boxes, Credential which) {
    if (is_shown()) return;
    keyboard_.text = boxes.text(which);
    defaultField_->text = shown_as(which, keyboard_.text);
    keyboard_.setListener([this, &boxes, which](const KeyboardEvent& event) {
        defaultField_->text = shown_as(which, keyboard_.text);
        if (event.phase != TouchPhase::began) return;
        if (event.inputCompleted()) boxes.set_text(which, keyboard_.text);
        if (event.inputCancel()) defaultField_->text = shown_as(which, boxes.text(which));
        if (event.inputCompleted() || event.inputCancel()) close();
    });
    keyboard_.drawKeyBoard();
    layer_->to_front();
    scene_.scope().tween(layer_, {.time = kFadeMs, .alpha = 1});
}

bool KeyboardOverlay::is_shown() const {
    return layer_->alpha > 0;
}

void KeyboardOverlay::close() {
    keyboard_.destroy();
    scene_.scope().cancel_tweens(layer_);
    scene_.scope().tween(layer_, {.time = kFadeMs, .alpha = 0});
}

}  // namespace kestrane::menus
