// Whole-file reading and writing. Nothing here throws; a change that fails says why on the console and returns false.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane {

enum class FileAccess { everyone, owner_only };

bool file_exists(const Path& file);

/// Nothing when the file is missing or unreadable.
std::optional<std::string> read_file(const Path& file);

/// Replaces the file in one step: a reader, or a failed write, finds the old content whole. The content reaches the
/// disk before the new name does, and the name before this returns, so a power cut leaves the old file or the new.
bool write_file(const Path& file, std::string_view content, FileAccess access = FileAccess::everyone);

/// True when the file is gone, also if it never was there.
bool remove_file(const Path& file);

/// Replaces `to` if it exists. The new name is on the disk when this returns.
bool rename_file(const Path& from, const Path& to);

/// Makes the folder and its parents, as far as they are missing.
bool make_folder(const Path& folder);

/// The names of the files in a folder, in byte order; none when the folder is missing.
std::vector<std::string> list_folder(const Path& folder);

}  // namespace kestrane
