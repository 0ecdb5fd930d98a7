// The number of files that the process may open, which bounds the connections that it can hold.
#pragma once

#include <cstddef>

namespace kestrane::backend {

struct OpenFiles {
    size_t before = 1024, limit = 1024;
};

/// Raises the process's own limit as far as the system allows.
OpenFiles raise_open_files_limit();

}  // namespace kestrane::backend
