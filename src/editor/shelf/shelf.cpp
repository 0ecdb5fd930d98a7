/*
 * Turns names into paths in one of two folders, chosen by the form, and reads, writes, renames and
 * lists the files there. A piece's picture has the piece's full name with ".jpg" added, so
 * operations that move or delete a piece handle both files. Nothing is cached: each question goes
 * to the disk.
 */
#include "editor/shelf/shelf.h"

#include "editor/shelf/names.h"
#include "level_file/level_file.h"
#include "platform/display/picture.h"
#include "platform/files/files.h"
#include "shell/store/documents.h"
#include "shell/store/level_record.h"
#include "shell/store/names.h"

namespace kestrane::editor {
namespace {

constexpr std::string_view kPictureExtension = ".jpg";

std::string_view folder_of(const Shelf& shelf) {
    return shelf.holds_objects() ? folder::kOwnObjects : folder::kOwnLevels;
}

}  // namespace

std::string_view Shelf::template_name() const {
    return holds_objects() ? kNewObjectFile : kNewLevelFile;
}

std::vector<std::string> Shelf::names() const {
    std::vector<std::string> names = list_folder(folders_.documents / folder_of(*this));
    // Pictures lie in the same folder, so they are filtered out. The text is looked for anywhere
    // in the name, not just at its end.
    std::erase_if(names, [](const std::string& name) {
        return name.find(kPictureExtension) != name.npos || name.find(".DS_Store") != name.npos;
    });
    return names;
}

Path Shelf::file(std::string_view name) const {
    return document_in(folders_, folder_of(*this), name).value_or(Path());
}

Path Shelf::picture(std::string_view name) const {
    return file(std::string(name).append(kPictureExtension));
}

bool Shelf::has(std::string_view name) const {
    return file_exists(file(name));
}

bool Shelf::has_picture(std::string_view name) const {
    // Judged by its header, as a press of the editor's asks it: decoding a large picture would hold the frame up.
    return may_decode(read_picture_file(picture(name)));
}

std::optional<Level> Shelf::load(std::string_view name) const {
    const std::optional<std::string> text = read_file(file(name));
    if (!text) return std::nullopt;
    return parse_level(*text, form_);
}

// The record is reset only after the write has succeeded, so a failed save keeps the best result.
bool Shelf::save(std::string_view name, const Level& level) const {
    if (!write_file(file(name), format_level(level, form_, style_))) return false;
    // Objects share the records' folder with levels, and must not wipe the best of a level of the same name.
    if (!holds_objects() || !LevelRecord::exists(folders_, name)) LevelRecord::reset(folders_, name);
    return true;
}

bool Shelf::save_renamed(std::string_view old_name, std::string_view name, const Level& level) const {
    if (!save(name, level)) return false;
    // Without this return, saving under the same name would go on to delete the file just written.
    if (name == old_name) return true;
    if (file_exists(picture(old_name))) {
        rename_file(picture(old_name), picture(name));
    } else {
        // The piece has no picture, so one found under the new name belongs to the piece just
        // replaced and must not pass to this one.
        remove_file(picture(name));
    }
    remove_file(file(old_name));
    return true;
}

void Shelf::remove(std::string_view name) const {
    remove_file(file(name));
    remove_file(picture(name));
}

// Works through a list taken beforehand, so renaming does not disturb the loop.
void Shelf::clean_names() const {
    for (const std::string& old_name : names()) {
        if (old_name.find(' ') == old_name.npos) continue;
        const std::string name = filter_name(old_name, Blanks::as_underscores);
        // The disk is asked again for each file. If two old names filter to the same new one, the
        // first gets it and the second keeps its blanks.
        if (name.empty() || is_template_name(name) || has(name)) continue;
        // The picture follows only if the piece itself was renamed, so the two are not parted by a
        // failure there.
        if (rename_file(file(old_name), file(name)) && file_exists(picture(old_name))) {
            rename_file(picture(old_name), picture(name));
        }
    }
}

}  // namespace kestrane::editor
