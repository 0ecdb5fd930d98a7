// The files that the older main menu makes for a first start, in the forms of its time.
#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/files/folders.h"

namespace kestrane::variants {

/// The worlds whose medal files the older screens read.
inline constexpr std::string_view kOlderWorlds[] = {"Beginning", "Earth",    "Black And White",
                                                    "Gravity",   "Hardcore", "Challenge"};

/// Makes what is missing, and the template `add` anew. True when it made the account file, which a first start
/// tells the player about. `origin` is the visible screen's top left corner.
bool make_first_run_files(const Folders& folders, Vec2 origin, std::string_view device_model);

}  // namespace kestrane::variants
