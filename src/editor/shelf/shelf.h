// The folder of the player's own levels, or that of their objects: each a file with a picture beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/level_file.h"
#include "platform/files/folders.h"

namespace kestrane::editor {

/// Shown for a level or object that has not been photographed.
inline constexpr std::string_view kNoPicture = "Game/noimage.jpg";

/// A name that could leave the folder has an empty path, which can be neither read nor written.
class Shelf {
public:
    /// Files are written in `style`.
    Shelf(const Folders& folders, LevelForm form, const LevelStyle& style = {})
        : folders_(folders), form_(form), style_(style) {}

    bool holds_objects() const { return form_ == LevelForm::object; }
    LevelForm form() const { return form_; }
    /// The scene that lists this shelf.
    std::string_view lobby() const { return holds_objects() ? "selectobjectEdit" : "selectlevelEdit"; }
    /// The text key of the question before a deletion.
    std::string_view delete_prompt() const { return holds_objects() ? "delete_object_my" : "delete_level_my"; }

    /// What a new level or object is called and made from.
    std::string_view template_name() const;
    Path template_file() const { return folders_.documents / template_name(); }

    std::vector<std::string> names() const;
    Path file(std::string_view name) const;
    Path picture(std::string_view name) const;
    bool has(std::string_view name) const;
    bool has_picture(std::string_view name) const;
    std::optional<Level> load(std::string_view name) const;

    /// A level's best result is cleared with it. On failure nothing has changed.
    bool save(std::string_view name, const Level& level) const;
    /// Saves under a new name, replacing whatever has it, and only then gives up the old one.
    bool save_renamed(std::string_view old_name, std::string_view name, const Level& level) const;
    /// The record stays.
    void remove(std::string_view name) const;

    /// Gives files with blanks in their names a name that the editor could have made, where that name is free.
    void clean_names() const;

private:
    const Folders& folders_;
    LevelForm form_;
    LevelStyle style_;
};

}  // namespace kestrane::editor
