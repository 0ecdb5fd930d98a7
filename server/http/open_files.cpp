#include "server/http/open_files.h"

#include <sys/resource.h>

#include <algorithm>

namespace kestrane::backend {

namespace {

/// Far beyond what the connections need; a hard limit without end cannot be the soft one.
constexpr rlim_t kMostWanted = 1 << 20;

}  // namespace

OpenFiles raise_open_files_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return {};
    const OpenFiles before{limit.rlim_cur, limit.rlim_cur};
    const rlim_t wanted = std::min(limit.rlim_max, kMostWanted);
    if (limit.rlim_cur >= wanted) return before;
    limit.rlim_cur = wanted;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return before;
    return {before.limit, wanted};
}

}  // namespace kestrane::backend
