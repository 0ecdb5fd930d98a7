/*
 * Builds the keys as display groups from `key_layout`, edits `text` as they are touched and passes
 * the touches on to one listener. SHIFT stays inside: it swaps the whole set of keys for the other
 * case. Keys come and go by fades, and `keys_` is empty before the first drawing, after `destroy`
 * and while a replacement waits for the old set to fade.
 */
#include "shell/keyboard/on_screen_keyboard.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"

namespace kestrane {
namespace {

constexpr double kFadeMs = 100;
constexpr double kFlashMs = 250;

bool is_share(double value) {
    return value >= 0 && value <= 1;
}

bool is_color(Color color) {
    return is_share(color.r) && is_share(color.g) && is_share(color.b);
}

// Starts from the defaults and takes over the values that pass, so one wrong value does not cost
// the others. NaN fails each of these comparisons and so counts as wrong.
KeyboardOptions checked(const KeyboardOptions& wanted) {
    KeyboardOptions options;
    const auto take = [](auto& option, const auto& value, bool valid, std::string_view name) {
        if (valid) option = value;
        if (!valid) console::print(fmt::format("param {} is wrong", name));
    };
    take(options.btnBgColor, wanted.btnBgColor, is_color(wanted.btnBgColor), "BGCOLOR");
    take(options.btnFgColor, wanted.btnFgColor, is_color(wanted.btnFgColor), "FGCOLOR");
    take(options.btnBgAlpha, wanted.btnBgAlpha, is_share(wanted.btnBgAlpha), "ALPHA");
    take(options.start.x, wanted.start.x, std::isfinite(wanted.start.x), "START_X");
    take(options.start.y, wanted.start.y, std::isfinite(wanted.start.y), "START_Y");
    take(options.keySpace, wanted.keySpace, wanted.keySpace >= 0, "KEY_SPACE");
    options.maxTextLength = wanted.maxTextLength;
    return options;
}

}  // namespace

OnScreenKeyboard::OnScreenKeyboard(Game& game, Group parent, const KeyboardOptions& options)
    : game_(game), parent_(std::move(parent)), options_(checked(options)), scope_(game.platform.clock) {}

OnScreenKeyboard::~OnScreenKeyboard() {
    destroy();
}

void OnScreenKeyboard::drawKeyBoard(KeyboardMode mode) {
    // Asked before `destroy`, which empties `keys_`. Old keys get their 100 ms to fade before new
    // ones appear; with none on the screen the new ones are added at once.
    const bool replaces_keys = static_cast<bool>(keys_);
    destroy();
    mode_ = mode;
    if (!replaces_keys) return add_keys();
    redraw_ = scope_.after(kFadeMs, [this] { add_keys(); });
}

// The keys stay in place, only transparent, so `show` can bring them back without a new drawing.
void OnScreenKeyboard::hide() {
    scope_.cancel_tweens(keys_);
    scope_.tween(keys_, {.time = kFadeMs, .alpha = 0});
}

void OnScreenKeyboard::show() {
    scope_.cancel_tweens(keys_);
    scope_.tween(keys_, {.time = kFadeMs, .alpha = 1});
}

void OnScreenKeyboard::stand_shown() {
    if (!keys_) return;
    scope_.cancel_tweens(keys_);
    keys_->alpha = 1;
}

void OnScreenKeyboard::destroy() {
    // Comes before the check for keys: a redraw is pending just while `keys_` is empty, and would
    // otherwise add keys after the keyboard was destroyed.
    redraw_.cancel();
    const Group keys = std::exchange(keys_, {});
    if (!keys) return;
    // The keys stay on the screen during the fade, and their listeners hold `this`.
    for (const Node& key : keys->children()) key->clear_listeners();
    scope_.cancel_tweens(keys);
    // The fade may have to outlive this object.
    game_.platform.scope.fade_out_and_remove(keys, kFadeMs);
}

void OnScreenKeyboard::add_keys() {
    keys_ = parent_->add_group({0, -game_.platform.stage.origin().y});
    keys_->alpha = 0;
    for (const KeyPlace& place : key_layout(mode_, kContentSize, options_.start, options_.keySpace)) add_key(place);
    show();
}

void OnScreenKeyboard::add_key(const KeyPlace& place) {
    const Group key = keys_->add_group(place.box.centre());
    key->add_rect({}, place.box.size(), options_.btnBgColor);
    key->add_text(label_of(place), {}, place.box.height() / 3, options_.btnFgColor);
    key->alpha = options_.btnBgAlpha;
    key->hit_testable = true;  // A flashing key is transparent for a moment.
    // `place` is captured by value, since the layout's list lives no longer than the loop in
    // `add_keys`.
    key->on_touch([this, place](const TouchEvent& touch) {
        on_touch(place, touch);
        return true;
    });
    key->on_tap([](const TapEvent&) { return true; });
}

std::string OnScreenKeyboard::label_of(const KeyPlace& place) const {
    switch (place.role) {
        case KeyRole::shift: return "SHIFT";
        case KeyRole::del: return "DEL";
        case KeyRole::cancel: return game_.language.get_text("CANCEL");
        case KeyRole::ok: return "OK";
        case KeyRole::character: break;
    }
    return place.character == ' ' ? "[                 ]" : std::string(1, place.character);
}

void OnScreenKeyboard::on_touch(const KeyPlace& place, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        scope_.cancel_tweens(touch.target);
        // The flash starts from the far end of the alpha range, so that it can be seen on any key:
        // one at 1 blinks out and returns, one at 0.3 lights up to 1 and sinks back.
        touch.target->alpha = options_.btnBgAlpha <= 0.5 ? 1 : 0;
        scope_.tween(touch.target, {.time = kFlashMs, .alpha = options_.btnBgAlpha});
        // The limit holds back typed characters only; a longer text assigned from outside stays
        // whole. With a limit of 10, a text of 9 takes one more.
        const bool has_room = options_.maxTextLength == 0 || text.size() < options_.maxTextLength;
        if (place.role == KeyRole::character && has_room) text += place.character;
    }
    if (touch.phase == TouchPhase::ended) {
        if (listener_ || place.role == KeyRole::shift || place.role == KeyRole::del) game_.sounds.menu_bm_play();
        if (place.role == KeyRole::del && !text.empty()) text.pop_back();
        if (place.role == KeyRole::shift) {
            const bool small = mode_ == KeyboardMode::letters_small;
            drawKeyBoard(small ? KeyboardMode::letters_large : KeyboardMode::letters_small);
        }
    }
    if (place.role == KeyRole::shift) return;
    // Comes after the changes to `text`, so the listener reads the text with this touch in it. The
    // copy keeps the function alive while it runs, even if it replaces the listener or ends the
    // keyboard.
    if (const Listener listener = listener_) listener({touch.phase, place.role});
}

}  // namespace kestrane
