// One open step of the tutorial: the dimmed screen, the speaker, and the lesson typing itself out.
#pragma once

#include <functional>
#include <string_view>

#include "platform/time/scope.h"
#include "shell/tutorial/spotlight.h"
#include "shell/tutorial/tutorial.h"

namespace kestrane {
struct KeyEvent;
}

namespace kestrane::tutorial {

struct Page {
    Speaker who = Speaker::grumbo;
    bool at_bottom = false;
    std::string_view lesson;
    /// Without one, the whole screen is dimmed.
    Node control;
    HoleShape shape = HoleShape::circle;
    ArrowSide arrow = ArrowSide::left;
    /// Its release ends the page, besides a tap and the choose key.
    std::string_view key;
};

/// Shows for as long as it exists, over whichever scene is current.
class Overlay {
public:
    /// `on_end` is called once, and is to destroy the overlay.
    Overlay(Game& game, const Page& page, std::function<void()> on_end);
    ~Overlay();

private:
    Text add_panel();
    /// Against the top or the bottom edge of the view, also after the window changes shape.
    double panel_y() const;
    void type_lesson(const Text& text);
    void on_key(const KeyEvent& key);
    void end_soon();
    void end();

    Game& game_;
    Page page_;
    std::function<void()> on_end_;
    Scope scope_;
    Group layer_;
    bool ending_ = false;
};

}  // namespace kestrane::tutorial
