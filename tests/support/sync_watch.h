// Counts the syncs to the disk that one thread makes. Every stored file is synced as it is written, and so is its
// folder: a sync is what a busy disk keeps the writing thread waiting on, for hundreds of milliseconds at times.
#pragma once

namespace kestrane::test {

/// Counts the syncs of the thread that builds it, for as long as it lives. One at a time.
class SyncWatch {
public:
    SyncWatch();
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

    int syncs() const;
};

}  // namespace kestrane::test
