#include "server/store/store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <random>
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
/// Of SQLite: one for each of the server's workers, so that no read waits for a connection that a write holds while it
/// waits for its commit, as all writes do while the log starts over. Fewer, about one a core, had left reads waiting
/// behind those writes.
constexpr size_t kMostSqliteConnections = 64;
constexpr auto kCheckpointEvery = std::chrono::milliseconds(200);
/// The longest that a request waits for one of PostgreSQL's connections while all are busy. They are busy for a few
/// milliseconds a request under load, and for up to the bounds of a statement behind a stalled table.
constexpr auto kLongestWaitForStore = std::chrono::milliseconds(500);
/// Between the writes that take up the likes marked since the last (see `LevelLists::list_likes`).
constexpr auto kListLikesEvery = std::chrono::milliseconds(20);
/// Between attempts to reach a database that a server started before.
constexpr auto kStartRetryEvery = std::chrono::milliseconds(250);

std::string_view name_of(Counter counter) {
    return counter == Counter::deaths ? "deaths" : "starter_levels";
}

/// Every player adds to the count of deaths, whose one row PostgreSQL would lock for each writer in turn to the end
/// of its transaction, across every server. There it is kept in stripes, rows of their own named "deaths", "deaths:1"
/// to "deaths:15", each write adding to one chosen at random and a read summing them, as the counted trees do (see
/// `RankedSet`). SQLite's writers take turns anyway, and keep the one row.
constexpr unsigned kCounterStripes = 16;
constexpr char kStripeMark = ':';

/// The server blocks SIGTERM, SIGINT and SIGHUP before it starts (see `kestrane-server`); one that waits ends a wait
/// here.
bool stop_signal_waits() {
    sigset_t waiting;
    sigemptyset(&waiting);
    return sigpending(&waiting) == 0 && (sigismember(&waiting, SIGTERM) == 1 || sigismember(&waiting, SIGINT) == 1 ||
                                         sigismember(&waiting, SIGHUP) == 1);
}

/// Runs `step` until the database is there for it, saying once on the standard error that it waits, and once that
/// it is there; a stop signal ends the wait.
void wait_for_database(const std::function<void()>& step) {
    for (bool told = false;; std::this_thread::sleep_for(kStartRetryEvery)) {
        try {
            step();
            if (told) fmt::print(stderr, "kestrane-server: the database is there\n");
            return;
        } catch (const DatabaseUnavailable& error) {
            if (!std::exchange(told, true)) {
                fmt::print(stderr, "kestrane-server: waiting for the database: {}\n", error.what());
            }
        }
        if (stop_signal_waits()) throw std::runtime_error("stopped while waiting for the database");
    }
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
    // The table holds a few rows: a look at each costs less than a look-up of each stripe.
    return database
        .integer("SELECT coalesce(sum(value), 0) FROM counters WHERE name = ?1 OR name LIKE ?2", name_of(counter),
                 fmt::format("{}{}%", name_of(counter), kStripeMark))
        .value_or(0);
}

void Store::increment(Counter counter) {
    constexpr Sql kAddOne =
        "INSERT INTO counters (name, value) VALUES (?1, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1";
    if (counter == Counter::starter_levels) {
        database.run(kAddOne, name_of(counter));  // as part of the starter levels' own write
        return;
    }
    std::string name(name_of(counter));
    if (database.dialect() == Dialect::postgresql) {
        thread_local std::minstd_rand random{std::random_device{}()};
        if (const auto stripe = random() % kCounterStripes; stripe != 0)
            name += fmt::format("{}{}", kStripeMark, stripe);
    }
    // A write of its own, in one round trip to PostgreSQL with its BEGIN and its COMMIT.
    database.transaction([&] {
        database.commit_with_next();
        database.run(kAddOne, name);
    });
}

StorePool::StorePool(StoreLocation location) : location_(std::move(location)) {
    if (location_.database.empty()) {
        lock_.emplace(location_.folder);
        writer_.emplace(location_.folder / "kestrane.sqlite");
    }
    if (std::unique_ptr<Database> first = prepare_database()) {
        idle_.push_back(std::make_unique<Store>(std::move(first)));
        open_ = 1;
    }
    if (location_.database.empty()) {
        checkpointer_ = std::jthread([this](const std::stop_token& stop) {
            SqliteDatabase database(location_.folder / "kestrane.sqlite", *writer_);
            while (writer_->wait_for_log(stop, kCheckpointEvery)) database.checkpoint();
        });
    } else {
        lister_ = std::jthread([this](const std::stop_token& stop) { list_likes(stop); });
    }
}

void StorePool::list_likes(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    for (bool told = false; !stop.stop_requested();) {
        woken.wait_for(lock, stop, kListLikesEvery, [] { return false; });
        if (stop.stop_requested()) return;
        try {
            const Lease store = take();
            while (!stop.stop_requested() &&
                   store->levels.lists().list_likes(kLevelsListedAtOnce, /*waiting=*/false) == kLevelsListedAtOnce) {
            }
            told = false;
        } catch (const DatabaseUnavailable&) {
            // The requests answer so meanwhile; the likes wait with their marks.
        } catch (const std::exception& error) {
            if (!std::exchange(told, true)) fmt::print(stderr, "kestrane-server: listing likes: {}\n", error.what());
        }
    }
}

StorePool::~StorePool() = default;

std::unique_ptr<Database> StorePool::prepare_database() {
    if (location_.database.empty()) {
        std::unique_ptr<Database> first = connect(true);
        prepare_schema(*first, location_.describe(), system_time());
        return first;
    }
    // Without bounds: an upgrade may lay the lists out anew, and servers that start together wait for the first.
    // The requests' connections are bounded ones.
    wait_for_database([&] { prepare_schema(*connect(false), location_.describe(), system_time()); });
    return nullptr;
}

void StorePool::start_with(const std::function<void(Store&)>& work) {
    wait_for_database([&] { work(*take()); });
}

StorePool::Lease StorePool::take() {
    Lease lease = wait_for_store();
    lease->database.check();
    return lease;
}

StorePool::Lease StorePool::wait_for_store() {
    std::unique_lock lock(mutex_);
    // A PostgreSQL server takes few connections: the requests beyond them wait for one. They wait in turn: a thread
    // that came later taking the store given back would leave some requests waiting for many others.
    const size_t most = location_.database.empty() ? kMostSqliteConnections : location_.database_connections;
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
    const auto served = [&] { return waiter.store || waiter.may_connect; };
    if (location_.database.empty()) {
        waiter.woken.wait(lock, served);
    } else if (!waiter.woken.wait_for(lock, kLongestWaitForStore, served)) {
        std::erase(waiting_, &waiter);
        throw DatabaseUnavailable("every connection to the database is busy");
    }
    if (waiter.store) return {*this, std::move(waiter.store)};
    return open_store(lock);
}

StorePool::Lease StorePool::open_store(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    try {
        return {*this, std::make_unique<Store>(connect(location_.bounded))};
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

std::unique_ptr<Database> StorePool::connect(bool bounded) {
    if (!location_.database.empty()) {
        return std::make_unique<PostgresqlDatabase>(location_.database,
                                                    bounded ? StatementBounds{} : StatementBounds{{}, {}});
    }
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
