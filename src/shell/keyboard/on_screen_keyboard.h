// A touch keyboard for short names. It collects the text; its owner shows it and decides what OK and CANCEL mean.
#pragma once

#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/display/touch.h"
#include "platform/time/scope.h"
#include "shell/keyboard/key_layout.h"

namespace kestrane {

class Game;

/// The defaults are those of every keyboard in the game. A value out of range is reported and keeps its default.
struct KeyboardOptions {
    Color btnBgColor = Color::grey(0.49);
    Color btnFgColor = kWhite;
    double btnBgAlpha = 1;
    Vec2 start{55, 480 / 2.3};
    double keySpace = 8;
    std::size_t maxTextLength = 10;  ///< 0 for no limit.
};

/// A touch, in any phase, on any key but SHIFT. Characters are added when it begins, DEL acts when it ends.
struct KeyboardEvent {
    TouchPhase phase;
    KeyRole role;

    bool ended() const { return phase == TouchPhase::ended; }
    bool inputCompleted() const { return role == KeyRole::ok; }
    bool inputCancel() const { return role == KeyRole::cancel; }
};

class OnScreenKeyboard {
public:
    using Listener = std::function<void(const KeyboardEvent&)>;

    /// Shows nothing yet. `parent` has the screen's coordinates.
    OnScreenKeyboard(Game& game, Group parent, const KeyboardOptions& options = {});
    ~OnScreenKeyboard();

    /// What has been typed; assign to it to go on from a given text. It survives `destroy`.
    std::string text;

    /// The listener may destroy the keyboard, in either sense.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void drawKeyBoard(KeyboardMode mode = KeyboardMode::letters_small);
    void hide();
    void show();
    /// Ends a fade in at once: for keys that stood shown on the screen that this one was built anew from.
    void stand_shown();
    /// Fades the keys out and removes them. The keyboard can be drawn again.
    void destroy();

private:
    void add_keys();
    void add_key(const KeyPlace& place);
    std::string label_of(const KeyPlace& place) const;
    void on_touch(const KeyPlace& place, const TouchEvent& touch);

    Game& game_;
    Group parent_;
    KeyboardOptions options_;
    Listener listener_;
    KeyboardMode mode_ = KeyboardMode::letters_small;
    Group keys_;
    Scope scope_;
    Timer redraw_;
};

}  // namespace kestrane
