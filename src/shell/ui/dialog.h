// The modal question with two or three buttons. There is one for the whole program; see also Toast.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/scope.h"
#include "shell/ui/button.h"

namespace kestrane {

class Game;
struct KeyEvent;

class Dialog {
public:
    /// Gets the chosen button's place among the labels, from 1.
    using Listener = std::function<void(int index)>;

    explicit Dialog(Game& game);

    /// Replaces the dialog on screen, whose listener is then never called; dropped while one is springing open.
    /// The dialog outlives a change of scene, the listener only lasts as long as `owner`. With fewer than two
    /// labels the message goes to the toast.
    void show_alert(Lifetime owner, std::string_view message, const std::vector<std::string>& labels,
                    Listener listener = {});
    /// Asks the text of `key`, with the buttons `key`_b1 (which declines) and `key`_b2.
    void confirm(Lifetime owner, std::string_view key, std::function<void()> on_confirmed);
    /// Closes it without an answer.
    void del();

    bool is_open() const { return state_ != State::closed; }
    /// What is added here, in screen points, lies above the dimming and goes with the dialog.
    const Group& layer() const { return layer_; }

private:
    enum class State { closed, waiting, opening, open };

    struct Choice {
        Text label;
        Button button;
    };

    void build(std::string_view message, const std::vector<std::string>& labels);
    void add_choice(const std::string& label, double x);
    void spring_open();
    void on_key(const KeyEvent& key);
    void move_cursor(int step);
    void answer(int index);

    Game& game_;
    Scope scope_;
    State state_ = State::closed;
    Group layer_, panel_;
    Shape dim_;
    std::vector<Choice> choices_;
    int cursor_ = 0;
    Lifetime owner_;
    Listener listener_;
};

}  // namespace kestrane
