// Gives a new piece its name, and with it its first save; renames an old one.
#pragma once

#include <functional>
#include <string>

#include "shell/keyboard/text_prompt.h"

namespace kestrane::editor {

class StatusText;
class Workpiece;

class Naming {
public:
    struct Hooks {
        /// A new piece was saved; `name_was_free` unless it replaced another.
        std::function<void(bool name_was_free)> on_named;
        /// The player would not name a new piece.
        std::function<void()> on_abandoned;
    };

    /// Asks at once if the piece has no name, and goes on asking until it has one.
    Naming(Game& game, const Group& parent, Workpiece& piece, StatusText& status, Hooks hooks);

    void rename();
    bool is_shown() const { return prompt_.is_shown(); }

private:
    void ask_if_unnamed();
    void confirm();
    void refuse(std::string_view reason);
    void cancel();
    void save_as(const std::string& name, bool name_was_free);

    Game& game_;
    Workpiece& piece_;
    StatusText& status_;
    Hooks hooks_;
    TextPrompt prompt_;
    Scope scope_;
};

}  // namespace kestrane::editor
