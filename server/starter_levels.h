// Gives a new database its first levels, so that browser, challenges and race work on the first day.
#pragma once

#include <filesystem>

#include "server/store/store.h"

namespace kestrane::backend {

/// The folder holds level texts named by their keys, and beside each `<name>.jpg`. Does nothing when the database has
/// had its starter levels or the folder is missing. Throws, listing none, when one of them is bad.
void list_starter_levels(Store& store, const std::filesystem::path& folder, UnixTime now);

}  // namespace kestrane::backend
