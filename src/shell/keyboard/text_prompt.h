// The overlay in which a name or search is typed: with the on-screen keyboard on a touch device, with the keys on a
// desktop.
#pragma once

#include <functional>
#include <string>

#include "platform/display/group.h"
#include "shell/keyboard/on_screen_keyboard.h"

namespace kestrane {

struct KeyEvent;

struct TextPromptStyle {
    double fade_ms = 400;
    /// On a desktop, the label of a single button in place of "okay" and "cancel".
    std::string only_button;
};

class TextPrompt {
public:
    /// Starts closed. Neither OK nor cancel closes it by itself.
    TextPrompt(Game& game, const Group& parent, std::function<void()> on_ok, std::function<void()> on_cancel,
               TextPromptStyle style = {});
    /// Built anew for another shape of the window, it shows what was typed, open if it was.
    ~TextPrompt();
    TextPrompt(const TextPrompt&) = delete;
    TextPrompt& operator=(const TextPrompt&) = delete;

    void open(std::string_view title, std::string text);
    void close();
    bool is_open() const { return open_; }
    /// Open, or still fading out.
    bool is_shown() const { return open_ || view_->alpha > 0; }

    /// As typed.
    const std::string& text() const { return field_->text; }

private:
    void take_over_carried();
    void build_box();
    void add_box_button(const Group& box, double x, std::string_view label, const std::function<void()>& action);
    void on_keyboard(const KeyboardEvent& event);
    void on_key(const KeyEvent& key);
    void type(std::string_view key);
    bool takes_input() const;
    void fade_to(double alpha);

    Game& game_;
    std::function<void()> on_ok_, on_cancel_;
    TextPromptStyle style_;
    Group view_;
    Text title_, field_;
    OnScreenKeyboard keyboard_;
    bool open_ = false;
    bool shift_held_ = false;
    Scope scope_;
};

}  // namespace kestrane
