// The checks that a name passes before it becomes part of a path, and the filter for nicks and passwords.
#pragma once

#include <string>
#include <string_view>

namespace kestrane {

/// For a nick, level name or level key from the server: only Latin letters, digits, "_" and "=", and not too many.
bool is_safe_server_name(std::string_view name);

/// For a name that the player chose or a folder listed: it may hold blanks and dots, but cannot leave its folder.
bool is_safe_file_name(std::string_view name);

/// The first 10 bytes of the text, without all but its Latin letters and digits.
std::string filter_name(std::string_view text);

/// The least that a filtered nick or password must keep.
inline constexpr std::size_t kShortestName = 3;

}  // namespace kestrane
