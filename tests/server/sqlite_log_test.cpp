#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/store/store.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uintmax_t kLogBound = 64 << 20;
/// Each write replaces one of a few rows of 16 pages, so that the log grows fast and the file stays small.
constexpr int kRows = 16;
constexpr std::uintmax_t kWriteBytes = 16 * 4096;
/// Three times the bound in all, unless the machine is too slow for it in the time.
constexpr int kWrites = 3 * kLogBound / kWriteBytes;
constexpr auto kMostTime = std::chrono::seconds(20);
constexpr int kWriters = 4, kReaders = 8;

std::uintmax_t size_of(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Each write adds pages to the log, and reads go on all the while: the log must still start over.
TEST(ServerSqliteLog, StaysBoundedUnderWritesWithReadsBeside) {
    const TempFolders folders;
    const std::filesystem::path log = folders.documents / "kestrane.sqlite-wal";
    backend::StorePool pool({.folder = folders.documents});
    pool.take()->database.run_script(
        "CREATE TABLE filler (id INTEGER PRIMARY KEY, bytes BLOB);"
        "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 16) INSERT INTO filler SELECT id, "
        "zeroblob(1) FROM n");
    const Clock::time_point end = Clock::now() + kMostTime;
    std::atomic<int> writes = 0;
    std::atomic<bool> done = false;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kWriters; ++i) {
        threads.emplace_back([&] {
            while (Clock::now() < end && writes < kWrites) {
                const int row = writes++ % kRows + 1;
                pool.take()->database.run("UPDATE filler SET bytes = randomblob(64000) WHERE id = ?1", row);
            }
            done = true;
        });
    }
    for (int i = 0; i < kReaders; ++i) {
        threads.emplace_back([&] {
            while (!done) {
                const auto store = pool.take();
                store->database.snapshot([&] { store->database.integer("SELECT sum(length(bytes)) FROM filler"); });
            }
        });
    }
    std::uintmax_t largest = 0;
    while (!done) {
        largest = std::max(largest, size_of(log));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    threads.clear();
    largest = std::max(largest, size_of(log));

    // Unbounded, the log would have grown by 16 pages a write.
    EXPECT_GT(std::uintmax_t(writes.load()) * kWriteBytes, 2 * kLogBound);
    EXPECT_LT(largest, kLogBound);
}

}  // namespace
}  // namespace kestrane::test
