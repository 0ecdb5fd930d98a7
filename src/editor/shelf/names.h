// The rule for the names of levels and objects, which are also their file names, beside the name filter
// (`filter_name` with `Blanks::as_underscores`).
#pragma once

#include <string_view>

namespace kestrane::editor {

/// A level or an object that has no name yet goes by its template's.
bool is_template_name(std::string_view name);

}  // namespace kestrane::editor
