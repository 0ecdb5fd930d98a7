// The words of the tutorial's steps.
#pragma once

#include <string_view>

#include "shell/text/language.h"

namespace kestrane::tutorial {

/// Empty for a name that is no step's.
std::string_view lesson_text(std::string_view step, Language language, bool desktop);

}  // namespace kestrane::tutorial
