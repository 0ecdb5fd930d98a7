// Whole-file reading and writing. Nothing here throws; a change that fails says why on the console and returns false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane {

enum class FileAccess { everyone, owner_only };

bool file_exists(const Path& file);

/// What a file of the player's state may hold at most: a few numbers or a short list. Seen by the size alone.
inline constexpr std::uintmax_t kLargestStateFile = 64 << 10;
/// What any other file may hold: a level with its scenery, a picture.
inline constexpr std::uintmax_t kLargestFile = 8 << 20;

/// Nothing when the file is missing or unreadable, or longer than `largest` bytes: a file that has grown past
/// anything of its kind is damaged, and reading it whole would fill the memory.
std::optional<std::string> read_file(const Path& file, std::uintmax_t largest = kLargestFile);

/// Replaces the file in one step: a reader, or a failed write, finds the old content whole. The content reaches the
/// disk before the new name does, and the name before this returns, so a power cut leaves the old file or the new.
bool write_file(const Path& file, std::string_view content, FileAccess access = FileAccess::everyone);

/// How many `write_file` calls have failed since the program started, so that the game can tell the player of a
/// save that did not happen wherever it was asked for.
std::uint64_t failed_writes();

/// True when the file is gone, also if it never was there.
bool remove_file(const Path& file);

/// Replaces `to` if it exists. The new name is on the disk when this returns.
bool rename_file(const Path& from, const Path& to);

/// Makes the folder and its parents, as far as they are missing.
bool make_folder(const Path& folder);

/// The names of the files in a folder, in byte order; none when the folder is missing.
std::vector<std::string> list_folder(const Path& folder);

}  // namespace kestrane
