// The embedded store: a connection to one SQLite file.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "server/store/database.h"

namespace kestrane::backend {

struct SqliteConnection;
class SqliteDatabase;

/// What the connections of one process share for writing: a connection of its own, and the turn to write with it.
/// All writes go through that one connection, whose cache stays valid from one write to the next; a connection that
/// another has written past must read its pages anew.
///
/// Writes that arrive while others are being written wait together, and one thread then takes them all into one
/// transaction, each in a savepoint of its own, so that each keeps all or nothing of what it changes while they share
/// one commit. Each is answered once that commit is done, which holds when the program dies. The thread that writes is
/// one of theirs: the first that finds nobody writing, or the first in the queue once the writing before is done, so
/// that a write that waits for nobody is written on its own thread, with no other woken.
///
/// The log is kept short beside the writes. Readers never let it start over while one of them still reads from it,
/// and with reads going on all the time that moment never comes by itself; so once a commit leaves it past a size,
/// the pool's checkpointer is woken, copies it back while the writes go on, and only then takes the turn to write
/// from them, copies what they added meanwhile, waits for the readers of the time before (each holds its snapshot
/// for one request only) and starts it over.
class SqliteWriter {
public:
    explicit SqliteWriter(std::filesystem::path file);
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    /// For the checkpointer: waits `most`, or less once the log has grown past its bound; false once stopped.
    bool wait_for_log(const std::stop_token& stop, std::chrono::milliseconds most);

private:
    friend class SqliteDatabase;

    /// A write that waits for its commit.
    struct Write {
        SqliteDatabase* database;
        const std::function<void()>* work;
        std::exception_ptr failure;
        bool done = false;
        /// Each its own, so that a commit wakes only the threads that it answers, and the next to write.
        std::condition_variable woken;
    };

    /// Runs `work` for `database` in a transaction, perhaps on another thread that writes at the time, and returns
    /// once it is committed, or throws what it threw, having changed nothing.
    void write(SqliteDatabase& database, const std::function<void()>& work);
    /// Writes the batch in one transaction; each write that fails is undone alone and answered with its failure.
    void commit(std::vector<Write*>& batch);
    /// In the transaction; false when the work failed.
    bool run(Write& write);
    void open();
    /// After a commit: wakes the checkpointer once the log has grown past its bound.
    void bound_log();
    /// On the checkpointer, between the writes: false when the readers held the log up.
    bool restart_log(SqliteConnection& connection);

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> connection_;  ///< opened at the first write
    int log_frames_ = 0;                            ///< pages in the log after the last commit
    std::atomic<int> next_restart_at_ = 0;          ///< pages; later after a restart that the readers held up

    std::mutex log_mutex_;
    std::condition_variable_any log_woken_;
    bool log_full_ = false;  ///< for the checkpointer

    std::mutex mutex_;
    std::vector<Write*> waiting_;
    bool writing_ = false;     ///< by some thread, in `commit`, or by the checkpointer
    bool restarting_ = false;  ///< the checkpointer waits for the turn, which it takes before any write
    std::condition_variable restart_turn_;
    std::atomic<std::thread::id> writer_{};  ///< the one that writes
};

class SqliteDatabase final : public Database {
public:
    /// Creates the file when it is missing. Writes queue on `writer`, and not in SQLite's sleeps; one inside a write
    /// of another connection of the writer's is part of that write.
    SqliteDatabase(const std::filesystem::path& file, SqliteWriter& writer);
    ~SqliteDatabase() override;

    Dialect dialect() const override { return Dialect::sqlite; }
    void transaction(const std::function<void()>& work) override;
    void take_turn() override {}  // writers take turns already
    void snapshot(const std::function<void()>& work) override;
    void run_script(Sql script) override;
    /// Copies what the log holds into the file, as far as the readers allow, without waiting for the writers; past
    /// its bound, then starts it over between two writes.
    void checkpoint();

private:
    friend class SqliteWriter;

    Statement& prepared(Sql sql) override;
    /// On the writer's thread: runs `work` with the writer's connection.
    void write_with(SqliteConnection& connection, const std::function<void()>& work);

    std::unique_ptr<SqliteConnection> own_;
    SqliteWriter& writer_;
    SqliteConnection* active_;  ///< the writer's inside a transaction, else the own
    int depth_ = 0;
    bool reading_ = false;
};

}  // namespace kestrane::backend
