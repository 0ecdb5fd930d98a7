// What a save costs: the durable write that the game makes, against the same write and rename without flushing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "platform/files/files.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

/// A small stored file, and the longest level text.
constexpr std::size_t kSmallSave = 4 << 10, kLargestLevel = 2 << 20;

/// How a save was made before it reached the disk in order: written, closed and renamed.
bool write_unsynced(const Path& file, const std::string& content) {
    const Path unfinished = Path(file) += ".unfinished";
    const int descriptor = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(descriptor) == 0 && written && std::rename(unfinished.c_str(), file.c_str()) == 0;
}

/// Seconds per save of `state.range(0)` bytes, over and over into one file; nothing if a save failed.
std::optional<double> time_saves(benchmark::State& state, bool durable) {
    const test::TempFolders folders;
    const std::string content(static_cast<std::size_t>(state.range(0)), '7');
    const Path file = folders.documents / "save";
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!(durable ? write_file(file, content) : write_unsynced(file, content))) {
            state.SkipWithError("the save failed");
            return std::nullopt;
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

/// Seconds per unsynced save, by size, for the durable one to be shown against.
std::map<std::int64_t, double>& unsynced_seconds() {
    static std::map<std::int64_t, double> seconds;
    return seconds;
}

void SaveUnsynced(benchmark::State& state) {
    if (const auto seconds = time_saves(state, false)) unsynced_seconds()[state.range(0)] = *seconds;
}
BENCHMARK(SaveUnsynced)->ArgName("bytes")->Arg(kSmallSave)->Arg(kLargestLevel)->Unit(benchmark::kMicrosecond);

/// Shows `per_unsynced`, its time over that of the unsynced save of the same size.
void SaveDurable(benchmark::State& state) {
    const auto seconds = time_saves(state, true);
    const auto base = unsynced_seconds().find(state.range(0));
    if (seconds && base != unsynced_seconds().end() && base->second > 0) {
        state.counters["per_unsynced"] = *seconds / base->second;
    }
}
BENCHMARK(SaveDurable)->ArgName("bytes")->Arg(kSmallSave)->Arg(kLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
