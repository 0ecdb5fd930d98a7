// What the rider's and the vehicles' look files have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

/// The look in effect, or the garage's try-on copy of its file.
enum class LookCopy { in_effect, try_on };

/// Whether a text can name a part, a frame or a wheel: digits, with an "s" before them for a skin's.
bool is_part_id(std::string_view text);

/// The identifier of every part of a skin: "s4".
std::string skin_part_id(int skin);

/// The line if it is an identifier, else the fallback.
std::string part_id_or(const std::optional<std::string>& line, const std::string& fallback);

}  // namespace kestrane
