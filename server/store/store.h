// Everything that the server remembers, over one connection to its database, and the pool of those connections
// that the request threads share.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "server/store/drafts.h"
#include "server/store/levels.h"
#include "server/store/limits.h"
#include "server/store/players.h"
#include "server/store/race.h"
#include "server/store/records.h"
#include "server/store/sqlite_database.h"

namespace kestrane::backend {

/// Keeps other servers out of a data folder, whose SQLite file is for one program at a time.
class FolderLock {
public:
    /// Creates the folder, readable by its owner only, when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// Where the data is: a SQLite file in the data folder, or a PostgreSQL database named by a connection URI.
struct StoreLocation {
    std::filesystem::path folder;
    std::string database;  ///< empty for the file
    /// Of the server to PostgreSQL at most. Each of them is a process of the database's, at work while its request
    /// is: more of them than the database's machine has cores, counting those of every server that shares it, only
    /// take turns on the cores and hold their rows the longer.
    size_t database_connections = 20;
    /// Whether PostgreSQL bounds each statement and lock wait (`StatementBounds`): for every server, not
    /// for a tool that fills a database in a few long statements.
    bool bounded = true;

    std::string describe() const;
};

enum class Counter { deaths, starter_levels };

struct Store {
    explicit Store(std::unique_ptr<Database> connection) : connection(std::move(connection)) {}

    std::int64_t count(Counter counter);
    /// Of deaths, a write of its own; of the starter levels, part of the write that lists them.
    void increment(Counter counter);

    std::unique_ptr<Database> connection;
    Database& database = *connection;
    Players players{database};
    Records records{database};
    Levels levels{database, records};
    Drafts drafts{database, levels};
    Race race{database, levels, records};
    Limits limits{database};
};

class StorePool {
public:
    /// A store for one thread, given back to the pool when it ends.
    class Lease {
    public:
        Lease(StorePool& pool, std::unique_ptr<Store> store) : pool_(pool), store_(std::move(store)) {}
        ~Lease() {
            if (store_) pool_.give_back(std::move(store_));
        }
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Store* operator->() const { return store_.get(); }
        Store& operator*() const { return *store_; }

    private:
        StorePool& pool_;
        std::unique_ptr<Store> store_;
    };

    /// Connects, and creates or upgrades the tables. A PostgreSQL database that cannot be reached is waited for,
    /// with one line on the standard error, until a stop signal waits (see `kestrane-server`); a SQLite file that
    /// cannot be opened throws at once.
    explicit StorePool(StoreLocation location);
    ~StorePool();

    /// Waits only when all the connections are in use (64 for SQLite, 20 for PostgreSQL); a thread must
    /// not wait for a second store while it holds one. Of PostgreSQL, the store's connection is checked (and made
    /// anew when it was lost), and throws `DatabaseUnavailable` when it cannot be, or when every connection stays
    /// busy for longer than a short wait: a request then answers at once instead of queueing behind those stalled.
    Lease take();
    /// Runs the first work of a server on a store, such as listing the starter levels, as often as the database is
    /// unavailable meanwhile (gone, or a table stalled past the bounds of a statement), waiting as the constructor
    /// does, so that a database that comes and goes while the server starts is outlived as it is once serving.
    void start_with(const std::function<void(Store&)>& work);

private:
    /// A thread in the queue for a store, which the one that gives a store back hands it, or leave to open one.
    struct Waiter {
        std::condition_variable woken;
        std::unique_ptr<Store> store;
        bool may_connect = false;
    };

    Lease wait_for_store();
    Lease open_store(std::unique_lock<std::mutex>& lock);
    std::unique_ptr<Database> connect(bool bounded);
    /// Creates or upgrades the tables, once the database can be reached; gives SQLite's connection, to keep.
    std::unique_ptr<Database> prepare_database();
    void give_back(std::unique_ptr<Store> store);
    /// Of PostgreSQL: takes up the marked likes in the lists, every few milliseconds, until stopped.
    void list_likes(const std::stop_token& stop);

    StoreLocation location_;
    std::optional<FolderLock> lock_;
    std::optional<SqliteWriter> writer_;  ///< for SQLite, whose writes take turns
    std::mutex mutex_;
    std::deque<Waiter*> waiting_;
    std::vector<std::unique_ptr<Store>> idle_;
    size_t open_ = 0;
    /// For SQLite: copies the log into the file beside the requests, so that no write waits for it.
    std::jthread checkpointer_;
    /// For PostgreSQL: moves the levels that likes have marked in the lists.
    std::jthread lister_;
};

}  // namespace kestrane::backend
