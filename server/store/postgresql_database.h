// The shared store: a connection to a PostgreSQL database, through which any number of servers serve one game.
#pragma once

#include <chrono>
#include <unordered_map>

#include "server/store/database.h"

struct pg_conn;

namespace kestrane::backend {

/// How long a statement may run, and wait for a lock, before it fails with `DatabaseUnavailable`: a stalled table
/// then holds a request's connection for a few seconds at most. Zero for no bound, as for creating the tables and
/// laying out the lists, which may take long.
struct StatementBounds {
    std::chrono::milliseconds statement{5000};
    std::chrono::milliseconds lock{2000};
};

class PostgresqlDatabase final : public Database {
public:
    /// Takes a connection URI: postgresql://USER@HOST:PORT/NAME. Throws `DatabaseUnavailable` when it cannot
    /// connect.
    explicit PostgresqlDatabase(std::string uri, StatementBounds bounds = {});
    ~PostgresqlDatabase() override;
    PostgresqlDatabase(const PostgresqlDatabase&) = delete;
    PostgresqlDatabase& operator=(const PostgresqlDatabase&) = delete;

    Dialect dialect() const override { return Dialect::postgresql; }
    void check() override;
    void transaction(const std::function<void()>& work) override;
    void take_turn() override;
    void snapshot(const std::function<void()>& work) override;
    void run_script(Sql script) override;
    void commit_with_next() override;

    /// What goes to the database along with the next statement, to save a round trip each.
    struct Ends {
        /// The BEGIN of the transaction or snapshot that has started, until its first statement.
        const char* begin = nullptr;
        /// The COMMIT, after the statement that ends the transaction.
        bool commit = false;
        /// Committed with its last statement.
        bool committed = false;
    };

private:
    Statement& prepared(Sql sql) override;
    void execute(const char* sql);
    /// Connects anew, and sets the bounds of the connection.
    void open();
    /// Whether the connection is idle and still open, as far as can be told without a round trip.
    bool sound() const;

    /// Sends the BEGIN that is owed, if any, on its own: for the statements that cannot go in a pipeline with it.
    void begin_now();
    /// Ends the transaction or snapshot that has started, unless it ran no statement or its last took the end along.
    void end(const char* how);

    std::string uri_;
    StatementBounds bounds_;
    pg_conn* connection_ = nullptr;
    Ends ends_;
    int depth_ = 0;
    int inner_snapshots_ = 0;
    bool reading_ = false;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> statements_;
};

}  // namespace kestrane::backend
