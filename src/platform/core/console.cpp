#include "platform/core/console.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>

namespace kestrane::console {
namespace {

/// Work on other threads may meet faults too.
std::atomic<int> faults = 0;

}  // namespace

void print(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void fault(std::string_view line) {
    ++faults;
    print(line);
}

int fault_count() {
    return faults;
}

void unhandled(const std::exception& error) {
    fault(fmt::format("Handling the unhandled error: {}", error.what()));
}

}  // namespace kestrane::console
