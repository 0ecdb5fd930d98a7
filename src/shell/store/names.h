// The checks that a name passes before it becomes part of a path, and the filter for nicks and passwords.
#pragma once

#include <string>
#include <string_view>

namespace kestrane {

/// For a nick, level name or level key from the server: only Latin letters, digits, "_" and "=", and not too many.
bool is_safe_server_name(std::string_view name);

/// For a name that the player chose or a folder listed: it may hold blanks and dots, but cannot leave its folder.
bool is_safe_file_name(std::string_view name);

/// What the name filter does with a blank: a nick or password loses it, a level's or object's name keeps it as "_"
/// (which the name cannot otherwise hold, since a typed "_" goes like any other sign).
enum class Blanks { drop, as_underscores };

/// The first 10 bytes of the text, without all but its Latin letters and digits, and its blanks as `blanks` says.
std::string filter_name(std::string_view text, Blanks blanks = Blanks::drop);

/// The least that a filtered nick or password must keep.
inline constexpr std::size_t kShortestName = 3;

}  // namespace kestrane
