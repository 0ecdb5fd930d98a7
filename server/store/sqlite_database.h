// The embedded store: a connection to one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "server/store/database.h"

namespace kestrane::backend {

struct SqliteConnection;

/// What the connections of one process share for writing: a connection of its own, and the turn to use it. All
/// writes go through that one connection, whose cache stays valid from one write to the next; a connection that
/// another has written past must read its pages anew.
///
/// The writer also keeps the log short. Readers never let it start over while one of them still reads from it, and
/// with reads going on all the time that moment never comes by itself; so once the log passes a size, the writer
/// copies it back between two writes, waits for the readers of the time before (each holds its snapshot for one
/// request only) and starts it over.
class SqliteWriter {
public:
    explicit SqliteWriter(std::filesystem::path file);
    ~SqliteWriter();

private:
    friend class SqliteDatabase;

    void open();
    /// After a commit, with the turn held.
    void bound_log();

    std::filesystem::path file_;
    std::mutex turn_;
    std::mutex copying_;                            ///< held by a checkpoint
    std::unique_ptr<SqliteConnection> connection_;  ///< opened at the first write
    int log_frames_ = 0;                            ///< pages in the log after the last commit
    int next_restart_at_ = 0;                       ///< pages; later after a restart that the readers held up
};

class SqliteDatabase final : public Database {
public:
    /// Creates the file when it is missing. Writes queue on `writer`, and not in SQLite's sleeps.
    SqliteDatabase(const std::filesystem::path& file, SqliteWriter& writer);
    ~SqliteDatabase() override;

    Dialect dialect() const override { return Dialect::sqlite; }
    void transaction(const std::function<void()>& work) override;
    void take_turn() override {}  // writers take turns already
    void snapshot(const std::function<void()>& work) override;
    void run_script(Sql script) override;
    /// Copies what the log holds into the file, as far as the readers allow, without waiting for the writers.
    void checkpoint();

private:
    Statement& prepared(Sql sql) override;
    void begin_writing();
    void end_writing();

    std::unique_ptr<SqliteConnection> own_;
    SqliteWriter& writer_;
    SqliteConnection* active_;  ///< the writer's inside a transaction, else the own
    int depth_ = 0;
    bool reading_ = false;
};

}  // namespace kestrane::backend
