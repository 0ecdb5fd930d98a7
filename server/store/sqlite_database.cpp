#include "server/store/sqlite_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace kestrane::backend {
namespace {

/// How long a write waits for another program, such as a backup.
constexpr int kBusyMilliseconds = 5000;
/// Of each reading connection; the operating system caches the file for all of them.
constexpr int kCacheKilobytes = 2000;
/// Of the one that writes, which keeps what it reads from one write to the next.
constexpr int kWriterCacheKilobytes = 64000;
/// The log starts over once it holds this many pages of 4 KiB, 24 MiB, and is then cut back to that size: at
/// 6,000 writes a second that is every 300 ms or so. Each start over holds the writes for a sync of the log and one of
/// the file, 20 ms or more on a busy disk: at 16 MiB, every 200 ms, more than one request in a hundred waited so.
constexpr int kRestartLogFrames = 6144;
constexpr std::int64_t kLogSizeLimit = std::int64_t{kRestartLogFrames} * 4096;
/// How long the checkpointer waits for readers to leave the log, while writes queue. A reader holds it for one
/// request; one that takes longer only delays the restart to a later commit.
constexpr int kRestartWaitMilliseconds = 100;
/// Copies of what the writes add while the log is copied before it starts over; each is about a third of the one
/// before, and one that finds fewer pages added than this is the last.
constexpr int kMostCopiesBeforeRestart = 4;
constexpr int kFewFrames = 64;
/// Past this, 40 MiB, the log starts over without another copy beside the writes, which wait for what is left: that
/// leaves room below 64 MiB for the largest write, a level and its picture, however quick the writes.
constexpr int kMostFramesBeforeRestart = 10240;
/// The most writes that share a commit: one waits for at most this many before it, each about a tenth of a
/// millisecond.
constexpr size_t kWritesAtOnce = 64;

void check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
}

/// SQLite takes a null pointer for NULL, and an empty view may hold one.
const char* start_of(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

class SqliteStatement final : public Statement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement() override { sqlite3_finalize(statement_); }

    void bind_integer(int index, std::int64_t value) override { check(sqlite3_bind_int64(statement_, index, value)); }
    void bind_real(int index, double value) override { check(sqlite3_bind_double(statement_, index, value)); }
    void bind_text(int index, std::string_view text) override {
        check(sqlite3_bind_text64(statement_, index, start_of(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    void bind_blob(int index, std::string_view bytes) override {
        check(sqlite3_bind_blob64(statement_, index, start_of(bytes), bytes.size(), SQLITE_TRANSIENT));
    }
    bool next() override {
        const int result = sqlite3_step(statement_);
        check(result);
        return result == SQLITE_ROW;
    }
    std::int64_t integer(int column) const override { return sqlite3_column_int64(statement_, column); }
    double real(int column) const override { return sqlite3_column_double(statement_, column); }
    std::string text(int column) const override {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }
    bool is_null(int column) const override { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    int changes() const override { return sqlite3_changes(sqlite3_db_handle(statement_)); }
    void reset() override {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    void check(int result) const { backend::check(sqlite3_db_handle(statement_), result); }

    sqlite3_stmt* statement_;
};

}  // namespace

struct SqliteConnection {
    SqliteConnection(const std::filesystem::path& file, int cache_kilobytes) : handle(nullptr, sqlite3_close) {
        // Counting memory takes one lock around every allocation, for which the request threads would queue.
        static std::once_flag configured;
        std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
        sqlite3* connection = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
        handle.reset(connection);
        check(connection, result);
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        // With NORMAL a commit survives the death of the program; only a power cut can undo the last ones.
        execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        // Writes leave the copying of the log into the file to `checkpoint`, which the pool runs beside them, and
        // to the writer's restart of the log (see SqliteWriter). The file is read and not mapped: each connection
        // would map it anew whenever it grows, which stalls every thread.
        execute("PRAGMA wal_autocheckpoint = 0");
        execute(fmt::format("PRAGMA journal_size_limit = {}", kLogSizeLimit).c_str());
        execute(fmt::format("PRAGMA cache_size = -{}", cache_kilobytes).c_str());
    }

    ~SqliteConnection() {
        statements.clear();  // before the connection closes
    }

    Statement& prepared(Sql sql) {
        if (const auto known = statements.find(sql.text); known != statements.end()) return *known->second;
        sqlite3_stmt* statement = nullptr;
        check(handle.get(), sqlite3_prepare_v2(handle.get(), sql.text.data(), static_cast<int>(sql.text.size()),
                                               &statement, nullptr));
        return *statements.try_emplace(sql.text, std::make_unique<SqliteStatement>(statement)).first->second;
    }

    void execute(const char* sql) { check(handle.get(), sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    /// Unchecked: after some errors SQLite has already rolled back.
    void roll_back() { sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> statements;
};

SqliteWriter::SqliteWriter(std::filesystem::path file) : file_(std::move(file)) {}

SqliteWriter::~SqliteWriter() = default;

void SqliteWriter::write(SqliteDatabase& database, const std::function<void()>& work) {
    if (writer_.load() == std::this_thread::get_id()) {
        // Inside the work of another write: part of it.
        database.write_with(*connection_, work);
        return;
    }
    Write write{.database = &database, .work = &work};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&write);
    while (!write.done) {
        if (writing_ || restarting_) {
            write.woken.wait(lock);
            continue;
        }
        // Nobody writes: this thread writes those that wait, its own among them unless too many wait before it.
        writing_ = true;
        const size_t taken = std::min(waiting_.size(), kWritesAtOnce);
        std::vector<Write*> batch(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
        lock.unlock();
        writer_ = std::this_thread::get_id();
        try {
            commit(batch);
        } catch (...) {  // out of memory: none is kept, and the next may write
            if (connection_) connection_->roll_back();
            for (Write* written : batch) written->failure = std::current_exception();
        }
        writer_ = std::thread::id();
        lock.lock();
        writing_ = false;
        // Woken while the lock is held, so that none returns and takes its write away before it is woken; and the
        // first of those still waiting writes next, unless the checkpointer takes the turn first.
        for (Write* written : batch) {
            written->done = true;
            written->woken.notify_one();
        }
        if (restarting_) {
            restart_turn_.notify_one();
        } else if (!waiting_.empty()) {
            waiting_.front()->woken.notify_one();
        }
    }
    if (write.failure) std::rethrow_exception(write.failure);
}

void SqliteWriter::commit(std::vector<Write*>& batch) {
    // Undone whole by a failure that SQLite cannot keep to its statement, such as a full disk, the transaction is
    // written again without the write that failed.
    std::vector<Write*> left = batch;
    while (!left.empty()) {
        std::vector<Write*> kept;
        try {
            if (!connection_) open();
            connection_->execute("BEGIN IMMEDIATE");
        } catch (...) {
            for (Write* write : left) write->failure = std::current_exception();
            return;
        }
        bool undone = false;
        for (Write* write : left) {
            if (undone) {
                kept.push_back(write);
                continue;
            }
            write->failure = nullptr;
            if (run(*write)) {
                kept.push_back(write);
            } else if (sqlite3_get_autocommit(connection_->handle.get()) != 0) {
                undone = true;
            }
        }
        if (undone) {
            left = std::move(kept);
            continue;
        }
        try {
            connection_->execute("COMMIT");
        } catch (...) {
            connection_->roll_back();
            for (Write* write : kept) write->failure = std::current_exception();
            return;
        }
        bound_log();
        return;
    }
}

bool SqliteWriter::run(Write& write) {
    sqlite3* handle = connection_->handle.get();
    try {
        connection_->execute("SAVEPOINT write");
    } catch (...) {
        write.failure = std::current_exception();
        return false;
    }
    try {
        write.database->write_with(*connection_, *write.work);
        connection_->execute("RELEASE write");
        return true;
    } catch (...) {
        write.failure = std::current_exception();
        if (sqlite3_get_autocommit(handle) == 0) {
            sqlite3_exec(handle, "ROLLBACK TO write; RELEASE write", nullptr, nullptr, nullptr);
        }
        return false;
    }
}

void SqliteWriter::open() {
    connection_ = std::make_unique<SqliteConnection>(file_, kWriterCacheKilobytes);
    sqlite3_wal_hook(
        connection_->handle.get(),
        [](void* writer, sqlite3*, const char*, int frames) {
            static_cast<SqliteWriter*>(writer)->log_frames_ = frames;
            return SQLITE_OK;
        },
        this);
    // What a server that was killed left in the log goes into the file before anything else is written.
    sqlite3_wal_checkpoint_v2(connection_->handle.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    next_restart_at_ = kRestartLogFrames;
}

void SqliteWriter::bound_log() {
    if (log_frames_ < next_restart_at_) return;
    next_restart_at_ = std::numeric_limits<int>::max();  // until the checkpointer has tried
    {
        const std::lock_guard lock(log_mutex_);
        log_full_ = true;
    }
    log_woken_.notify_one();
}

bool SqliteWriter::wait_for_log(const std::stop_token& stop, std::chrono::milliseconds most) {
    std::unique_lock lock(log_mutex_);
    log_woken_.wait_for(lock, stop, most, [this] { return log_full_; });
    log_full_ = false;
    return !stop.stop_requested();
}

bool SqliteWriter::restart_log(SqliteConnection& connection) {
    std::unique_lock lock(mutex_);
    restarting_ = true;
    restart_turn_.wait(lock, [this] { return !writing_; });
    writing_ = true;
    lock.unlock();
    // What the writes added since the checkpoint before is all that is left to copy.
    sqlite3* handle = connection.handle.get();
    sqlite3_busy_timeout(handle, kRestartWaitMilliseconds);
    int frames = 0;
    const int result = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_RESTART, &frames, nullptr);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    lock.lock();
    writing_ = false;
    restarting_ = false;
    if (!waiting_.empty()) waiting_.front()->woken.notify_one();
    lock.unlock();
    // Held up, it tries again a quarter of the way on, rather than make every write wait.
    next_restart_at_ = result == SQLITE_OK ? kRestartLogFrames : std::max(frames, 0) + kRestartLogFrames / 4;
    return result == SQLITE_OK;
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, SqliteWriter& writer)
    : own_(std::make_unique<SqliteConnection>(file, kCacheKilobytes)), writer_(writer), active_(own_.get()) {}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::transaction(const std::function<void()>& work) {
    if (reading_) throw std::logic_error("a write inside a snapshot");
    if (depth_ > 0) return work();  // part of the outer one, which a failure undoes whole
    writer_.write(*this, work);
}

void SqliteDatabase::write_with(SqliteConnection& connection, const std::function<void()>& work) {
    active_ = &connection;
    depth_ = 1;
    try {
        work();
    } catch (...) {
        depth_ = 0;
        active_ = own_.get();
        throw;
    }
    depth_ = 0;
    active_ = own_.get();
}

void SqliteDatabase::checkpoint() {
    // Only the pool's checkpointer copies the log, and the writer once as it opens.
    int frames = 0;
    sqlite3_wal_checkpoint_v2(own_->handle.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
    if (frames >= kRestartLogFrames) {
        // The writes went on while it copied, about a third of what it copied: that is copied again beside them,
        // and again while each copy leaves much behind, so that the writes then wait only for the last few pages.
        for (int pass = 0, before = 0;
             pass < kMostCopiesBeforeRestart && frames - before >= kFewFrames && frames < kMostFramesBeforeRestart;
             ++pass) {
            before = frames;
            sqlite3_wal_checkpoint_v2(own_->handle.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
        }
        writer_.restart_log(*own_);
    } else {
        writer_.next_restart_at_ = kRestartLogFrames;  // started over by SQLite itself, or never that long
    }
}

void SqliteDatabase::snapshot(const std::function<void()>& work) {
    if (depth_ > 0 || reading_) return work();
    own_->execute("BEGIN");
    reading_ = true;
    try {
        work();
    } catch (...) {
        reading_ = false;
        own_->roll_back();
        throw;
    }
    reading_ = false;
    own_->execute("COMMIT");
}

void SqliteDatabase::run_script(Sql script) {
    const std::string text(script.text);
    transaction([&] { active_->execute(text.c_str()); });
}

Statement& SqliteDatabase::prepared(Sql sql) {
    return active_->prepared(sql);
}

}  // namespace kestrane::backend
