/*
 * Plays one message at a time on a layer of its own: the guide comes in from a bottom corner, a
 * bubble opens beside it, and both leave again. show() clears the last message, draws the new one
 * and gives scope_ the moves, the closing timer and a check for each frame. That check ties the
 * message to a scene's view and closes it once the view is gone.
 */
#include "shell/ui/toast.h"

#include <utility>

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

// Milliseconds from the request; every move takes kMoveMs.
constexpr double kMoveMs = 500;
// Together: guide in from 0 to 500, bubble in from 300 to 800, bubble out from 1500 to 2000, guide
// out from 1800 to 2300, when the layer is closed.
constexpr double kBubbleInMs = 300;
constexpr double kBubbleOutMs = 1500;
constexpr double kGuideOutMs = 1800;

constexpr double kGuideScale = 1.5;
constexpr Vec2 kBubbleSize = Vec2{300, 258} * 0.7;
constexpr Vec2 kTextOffset{0, -25};
constexpr double kTextSize = 23, kSmallestTextSize = 10;
constexpr double kTextWidth = 180, kTextHeight = 90;

}  // namespace

Toast::Toast(Game& game) : game_(game), scope_(game.platform.clock) {
    // Connected through the platform's scope because close() renews scope_ with every message.
    game.platform.scenes.rebuilt.connect(game.platform.scope, [this] { follow_rebuilt_scene(); });
}

void Toast::show(std::string_view message, Side from) {
    // This also renews scope_, so the last message's closing timer cannot cut the new one short.
    close();
    message_ = message;
    layer_ = game_.lGroup->add_group();
    layer_->to_back();

    side_ = from;
    const double facing = from == Side::right ? 1 : -1;
    const Vec2 place = drawn_place_ = this->place();
    add_guide(place + Vec2{200 * facing, 370}, place, facing);
    add_bubble(message, place + Vec2{-95 * facing, -120}, facing);

    scope_.after(kGuideOutMs + kMoveMs, [this] { close(); });
    scope_.each_frame([this] { follow_scene(); });
    follow_scene();
}

void Toast::say(std::string_view key) {
    show(game_.language.get_text(key));
}

bool Toast::shows(std::string_view message) const {
    return layer_ && message_ == message;
}

void Toast::add_guide(Vec2 hideout, Vec2 place, double facing) {
    const Group guide = layer_->add_group(hideout);
    guide->add_image("customize/bear.png", {}, Vec2{150, 150})->scale.x = facing;
    guide->set_scale(0.5);
    scope_.tween(guide,
                 {.time = kMoveMs, .x = place.x, .y = place.y, .scale = kGuideScale, .easing = Easing::out_back});
    scope_.tween(guide,
                 {.time = kMoveMs, .delay = kGuideOutMs, .x = hideout.x, .y = hideout.y, .easing = Easing::in_back});
}

void Toast::add_bubble(std::string_view message, Vec2 at, double facing) {
    const Group bubble = layer_->add_group(at);
    bubble->add_image("message.png", {}, kBubbleSize)->scale.x = -facing;
    // The size set here is only a start: a text 69 points high goes down to 23 - 69 / 23 = 20.
    const Text text = add_text(bubble, message, kTextOffset, kTextSize, kBlack);
    text->wrap_width = kTextWidth;
    // One point smaller for each line, and smaller still if that is not enough to fit the bubble.
    text->size -= text->height() / kTextSize;
    while (text->height() > kTextHeight && text->size > kSmallestTextSize) --text->size;

    bubble->set_scale(0);
    scope_.tween(bubble, {.time = kMoveMs, .delay = kBubbleInMs, .scale = 1, .easing = Easing::out_back});
    scope_.tween(bubble, {.time = kMoveMs, .delay = kBubbleOutMs, .scale = 0, .easing = Easing::in_back});
}

void Toast::follow_scene() {
    const SceneManager& scenes = game_.platform.scenes;
    // An unset screen_ means that no scene has been taken yet; a set one that holds an empty group
    // means that its scene is gone.
    if (screen_ && !*screen_) return close();
    if (!screen_ && !scenes.is_changing() && scenes.current()) screen_ = scenes.current()->view();
}

Vec2 Toast::place() const {
    const Layout layout(game_);
    return side_ == Side::right ? layout.bottom_right({720, 410}) : layout.bottom_left({80, 410});
}

void Toast::follow_rebuilt_scene() {
    if (!screen_) return;
    // Taken before the next check by follow_scene(), which would otherwise find the old view gone
    // and close the message.
    screen_ = game_.platform.scenes.current()->view();
    const Vec2 place = this->place();
    // Only the difference is added to the layer, so the moves running inside it go on undisturbed.
    layer_->position += place - std::exchange(drawn_place_, place);
}

void Toast::close() {
    scope_.renew();
    layer_->remove();
    screen_.reset();
}

}  // namespace kestrane
