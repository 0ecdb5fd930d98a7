#include "tests/support/sync_watch.h"

#include <dlfcn.h>

#include <atomic>
#include <thread>

namespace kestrane::test {
namespace {

std::atomic<std::thread::id> watched_thread;
std::atomic<int> watched_syncs = 0;

}  // namespace

SyncWatch::SyncWatch() {
    watched_syncs = 0;
    watched_thread = std::this_thread::get_id();
}

SyncWatch::~SyncWatch() {
    watched_thread = std::thread::id();
}

int SyncWatch::syncs() const {
    return watched_syncs;
}

}  // namespace kestrane::test

// Stands in for the C library's own, which it then calls: a program linked with this file syncs through here.
extern "C" int fsync(int descriptor) {
    using Sync = int (*)(int);
    static const auto next = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    if (std::this_thread::get_id() == kestrane::test::watched_thread.load()) ++kestrane::test::watched_syncs;
    return next(descriptor);
}
