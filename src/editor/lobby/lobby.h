// The list of the player's own levels, or of their objects, from which the editor is opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/lobby/code_box.h"
#include "editor/shelf/shelf.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile_pages.h"
#include "shell/scene.h"

namespace kestrane::editor {

class Lobby : public Scene {
public:
    Lobby(Game& game, LevelForm form);

    /// Not while the code box is open, which holds the player's edits.
    Reshaping reshaping() const override { return code_box_ ? Reshaping::later : Scene::reshaping(); }

private:
    bool of_levels() const { return !shelf_.holds_objects(); }
    const std::string& name_of(int number) const { return names_.at(number - 1); }

    void add_tile(int number);
    void add_tabs();
    void start_keys();
    /// Calls `action` once a finger has been down on the object for a second.
    void on_hold(const Node& node, std::function<void()> action);

    void hand_over(int number);
    void open(int number);
    void switch_tab();
    void offer_deletion(int number);
    void add_code_button(int number);
    void open_code_box(int number);

    Shelf shelf_;
    std::vector<std::string> names_;  ///< The template's, then the shelf's.
    MenuFrame frame_;
    TilePages pages_;
    Node new_tile_;
    Timer hold_;
    std::unique_ptr<CodeBox> code_box_;
};

}  // namespace kestrane::editor
