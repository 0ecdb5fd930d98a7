// A player who knows their way around the editor, on a desktop or on a phone.
#pragma once

#include <string>
#include <string_view>

#include "editor/shelf/shelf.h"
#include "tests/support/player/player.h"

namespace kestrane::test {

class Author : public Player {
public:
    explicit Author(PlayerOptions options = {}) : Player(std::move(options)) {}

    editor::Shelf levels() const { return {folders(), LevelForm::level}; }
    editor::Shelf objects() const { return {folders(), LevelForm::object}; }
    bool on_desktop() { return (*this)->gWS().load_pc; }
    std::string text_of(std::string_view key) { return (*this)->game().language.get_text(key); }

    /// Opens a lobby's tile, counted from 1.
    void open_tile(int number, std::string_view lobby = "selectlevelEdit");
    /// Puts a level with a finish and a picture on the shelf and opens it, with world points as screen points.
    void open_level(const std::string& name);
    /// Clears the name prompt, types and confirms.
    void enter_name(std::string_view name);
    /// Taps the topmost visible picture of that name, opening the panel that holds it if need be.
    void press(std::string_view picture);
    /// Picks an item of a pop-up menu by its picture, without ".png".
    void pick(std::string_view menu_picture, std::string_view item_picture);
    void undo();
    /// Presses an entry of the pause menu: "rename", "delete" or "exit".
    void pause_and(std::string_view entry);
    /// Waits for the dialog and taps the button with that text key.
    void answer(std::string_view label_key);
    /// What the editor holds now, saved or not.
    Level drawing();
    /// Where the topmost visible picture of that name is, if one is.
    std::optional<Vec2> find(std::string_view picture);
};

}  // namespace kestrane::test
