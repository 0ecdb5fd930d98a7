// The rules for the names of levels and objects, which are also their file names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane::editor {

inline constexpr std::size_t kLongestName = 10;

/// A level or an object that has no name yet goes by its template's.
bool is_template_name(std::string_view name);

/// Of the first ten bytes, ASCII letters and digits stay and blanks become "_"; all else goes, a typed "_" too.
std::string clean_name(std::string_view typed);

}  // namespace kestrane::editor
