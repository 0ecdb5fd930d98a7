// What the server accepts as names and as uploaded files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane::backend {

/// A nick, or the name of a published level: 3 to 10 letters, digits and "_".
bool is_name(std::string_view text);

/// A level's name on a leaderboard. Career titles are longer than names and may hold a "-".
bool is_title(std::string_view text);

/// A text that the game reads as a level (plain text with a finish or a star), of at most 2 MiB.
bool is_level_text(std::string_view text);

/// Whether a level's text makes it a trick level: read before a write, whose transaction parses nothing.
bool is_trick_level(std::string_view text);

/// A whole JPEG file of at most 1 MiB, and of a size that is safe for the game to decode.
bool is_level_picture(std::string_view bytes);

/// The standard alphabet, with padding.
std::optional<std::string> decode_base64(std::string_view text);

}  // namespace kestrane::backend
