// The level or object that is open in the editor, with its name and its file.
#pragma once

#include <string>
#include <string_view>

#include "editor/document/document.h"
#include "editor/screen/editor_words.h"
#include "editor/shelf/shelf.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class Workpiece {
public:
    /// Opens what `gWS` hands over. A file that cannot be read gives a new, unnamed piece, and so is never replaced.
    /// Saves are written in `style`; what is missing is told in `words`, which the editor's other parts use too.
    /// Built anew for another shape of the window, it takes over the piece as it was, saved or not.
    Workpiece(Game& game, const EditorWords& words, const LevelStyle& style = {});
    ~Workpiece();
    Workpiece(const Workpiece&) = delete;
    Workpiece& operator=(const Workpiece&) = delete;

    Document& document() { return document_; }
    const Shelf& shelf() const { return shelf_; }
    const EditorWords& words() const { return words_; }
    const std::string& name() const { return name_; }
    bool is_named() const;
    bool has_picture() const { return shelf_.has_picture(name_); }

    /// Each tells the player what is missing, if anything is.
    bool check_picture() const;
    bool check_finish() const;

    /// On failure the old file stays, the piece stays unsaved under its old name, and the player is told.
    bool save() { return save_as(name_); }
    /// Replaces whatever has that name, and leaves no file under the old one.
    bool save_as(std::string name);

private:
    Level read();
    bool take_over_carried();

    Game& game_;
    const EditorWords& words_;
    Shelf shelf_;
    std::string name_;
    Document document_;
};

}  // namespace kestrane::editor
