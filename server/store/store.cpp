#include "server/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "server/config.h"
#include "server/store/postgresql_database.h"
#include "server/store/schema.h"
#include "server/store/sqlite_database.h"

namespace kestrane::backend {
namespace {

namespace fs = std::filesystem;

/// Connections kept open while no request needs them.
constexpr size_t kMostIdleConnections = 128;
/// Of SQLite, on a machine with fewer cores.
constexpr size_t kFewestSqliteConnections = 8;
constexpr auto kCheckpointEvery = std::chrono::milliseconds(200);

size_t most_sqlite_connections() {
    return std::max<size_t>(kFewestSqliteConnections, std::thread::hardware_concurrency());
}

std::string_view name_of(Counter counter) {
    return counter == Counter::deaths ? "deaths" : "starter_levels";
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw std::runtime_error("another server is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

std::string StoreLocation::describe() const {
    return database.empty() ? (folder / "kestrane.sqlite").string() : "the database";
}

std::int64_t Store::count(Counter counter) {
    return database.integer("SELECT value FROM counters WHERE name = ?1", name_of(counter)).value_or(0);
}

void Store::increment(Counter counter) {
    database.run(
        "INSERT INTO counters (name, value) VALUES (?1, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1",
        name_of(counter));
}

StorePool::StorePool(StoreLocation location) : location_(std::move(location)) {
    if (location_.database.empty()) {
        lock_.emplace(location_.folder);
        writer_.emplace(location_.folder / "kestrane.sqlite");
    }
    std::unique_ptr<Database> first = connect();
    prepare_schema(*first, location_.describe(), system_time());
    idle_.push_back(std::make_unique<Store>(std::move(first)));
    open_ = 1;
    if (location_.database.empty()) {
        checkpointer_ = std::jthread([this](const std::stop_token& stop) {
            SqliteDatabase database(location_.folder / "kestrane.sqlite", *writer_);
            std::mutex mutex;
            std::condition_variable_any woken;
            std::unique_lock lock(mutex);
            while (!woken.wait_for(lock, stop, kCheckpointEvery, [&stop] { return stop.stop_requested(); })) {
                database.checkpoint();
            }
        });
    }
}

StorePool::~StorePool() = default;

StorePool::Lease StorePool::take() {
    std::unique_lock lock(mutex_);
    // A PostgreSQL server takes few connections, and SQLite's are kept to about one a core: the requests beyond
    // them wait for one. More threads at work than cores would put the one that writes to sleep while all the
    // others wait for it. They wait in turn: a thread that came later taking the store given back would leave
    // some requests waiting for many others.
    const size_t most = location_.database.empty() ? most_sqlite_connections() : location_.database_connections;
    if (waiting_.empty() && !idle_.empty()) {
        std::unique_ptr<Store> store = std::move(idle_.back());
        idle_.pop_back();
        return {*this, std::move(store)};
    }
    if (waiting_.empty() && open_ < most) {
        ++open_;
        return open_store(lock);
    }
    Waiter waiter;
    waiting_.push_back(&waiter);
    waiter.woken.wait(lock, [&] { return waiter.store || waiter.may_connect; });
    if (waiter.store) return {*this, std::move(waiter.store)};
    return open_store(lock);
}

StorePool::Lease StorePool::open_store(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    try {
        return {*this, std::make_unique<Store>(connect())};
    } catch (...) {
        lock.lock();
        if (waiting_.empty()) {
            --open_;
        } else {  // the connection that failed is the next one's to try
            waiting_.front()->may_connect = true;
            waiting_.front()->woken.notify_one();
            waiting_.pop_front();
        }
        throw;
    }
}

std::unique_ptr<Database> StorePool::connect() {
    if (!location_.database.empty()) return std::make_unique<PostgresqlDatabase>(location_.database);
    return std::make_unique<SqliteDatabase>(location_.folder / "kestrane.sqlite", *writer_);
}

void StorePool::give_back(std::unique_ptr<Store> store) {
    const std::lock_guard lock(mutex_);
    if (!waiting_.empty()) {
        // Under the lock: the waiter may wake by itself, find the store and be gone before a later call.
        waiting_.front()->store = std::move(store);
        waiting_.front()->woken.notify_one();
        waiting_.pop_front();
    } else if (idle_.size() < kMostIdleConnections) {
        idle_.push_back(std::move(store));
    } else {
        --open_;
    }
}

}  // namespace kestrane::backend
