// Reads the few files that the server needs at its start.
#pragma once

#include <filesystem>
#include <string>

namespace kestrane::backend {

/// Throws when the file cannot be read.
std::string read_file(const std::filesystem::path& file);

}  // namespace kestrane::backend
