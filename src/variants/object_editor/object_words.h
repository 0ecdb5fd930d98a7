// What the object editor says to the player. Its words stand as written, in every language.
#pragma once

#include "editor/screen/editor_words.h"

namespace kestrane::variants {

/// The notices and questions of naming, saving, leaving, deleting and uploading an object.
editor::EditorWords object_words(const Texts& language);

/// The back key asks this in place of the exit's question.
editor::Question leave_by_back_key();

/// The one-time greeting of the first named object.
extern const std::string_view kObjectWelcome;

}  // namespace kestrane::variants
