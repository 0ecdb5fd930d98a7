// Shows the stored text of a level or an object, for editing by hand.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/folders.h"
#include "platform/widgets/text_box.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

/// What is written back of the box's text: up to five characters past the "d" of the version tag, or without such
/// a tag all but the blank lines that the box added.
std::string code_to_store(std::string_view text);

class CodeBox {
public:
    /// Covers the screen and takes the keys. `on_done` is to destroy the box.
    CodeBox(Game& game, const Group& parent, Path file, const std::function<void()>& on_done);
    ~CodeBox();
    CodeBox(const CodeBox&) = delete;
    CodeBox& operator=(const CodeBox&) = delete;

private:
    void add_icon(std::string_view picture, Vec2 at, double scale, std::function<void()> action);

    Group view_;
    Shape dim_;
    TextBox box_;
};

}  // namespace kestrane::editor
