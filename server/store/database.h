// A connection to the server's database, with cached prepared statements. Errors are thrown. One thread at a time
// uses a connection; the connections of a pool share the database.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kestrane::backend {

using Id = std::int64_t;
using UnixTime = std::int64_t;  ///< seconds

/// Statement text, with parameters written `?1`, `?2`... Only a constant converts to it, so nothing from a request
/// can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    std::string_view text;
};

/// The database cannot be reached, or cannot take the request now: a lock or a statement waited past its bound,
/// or every connection stayed busy. Nothing was kept unless the database had the commit; the client may ask again.
class DatabaseUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For as long as it lives, the socket of the client for whom this thread asks the database: a statement that is
/// still waiting when that client hangs up is cancelled, and its connection goes back to the pool.
class WatchedClient {
public:
    explicit WatchedClient(int socket) : before_(std::exchange(socket_, socket)) {}
    ~WatchedClient() { socket_ = before_; }
    WatchedClient(const WatchedClient&) = delete;
    WatchedClient& operator=(const WatchedClient&) = delete;

    /// -1 while none is watched.
    static int socket() { return socket_; }

private:
    static inline thread_local int socket_ = -1;
    int before_;
};

struct Blob {
    std::string_view bytes;
};

/// Where the two kinds of database speak differently.
enum class Dialect { sqlite, postgresql };

/// One prepared statement of a connection's kind.
class Statement {
public:
    virtual ~Statement() = default;

    virtual void bind_integer(int index, std::int64_t value) = 0;
    virtual void bind_real(int index, double value) = 0;
    virtual void bind_text(int index, std::string_view text) = 0;
    virtual void bind_blob(int index, std::string_view bytes) = 0;
    /// Runs the statement on the first call; true while there is a row.
    virtual bool next() = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
    /// Text or blob; empty for NULL.
    virtual std::string text(int column) const = 0;
    virtual bool is_null(int column) const = 0;
    /// Rows changed by the statement that has run.
    virtual int changes() const = 0;
    /// Ready for new values.
    virtual void reset() = 0;
};

/// A running statement: `for (auto rows = database.query(...); rows.next();)`.
class Rows {
public:
    explicit Rows(Statement& statement) : statement_(&statement, [](Statement* s) { s->reset(); }) {}

    bool next() { return statement_->next(); }
    std::int64_t integer(int column) const { return statement_->integer(column); }
    double real(int column) const { return statement_->real(column); }
    std::string text(int column) const { return statement_->text(column); }
    bool is_null(int column) const { return statement_->is_null(column); }
    int changes() const { return statement_->changes(); }

    void bind(int index, std::integral auto value) {
        statement_->bind_integer(index, static_cast<std::int64_t>(value));
    }
    void bind(int index, double value) { statement_->bind_real(index, value); }
    void bind(int index, std::string_view text) { statement_->bind_text(index, text); }
    void bind(int index, const std::string& text) { statement_->bind_text(index, text); }
    void bind(int index, const char* text) { statement_->bind_text(index, text); }
    void bind(int index, Blob blob) { statement_->bind_blob(index, blob.bytes); }

private:
    std::unique_ptr<Statement, void (*)(Statement*)> statement_;
};

class Database {
public:
    virtual ~Database() = default;

    virtual Dialect dialect() const = 0;
    /// Looks at the connection, as it is taken for a request, without a round trip to the database: one that the
    /// database has closed or is closing, or that a failure left inside a transaction or a pipeline, is made anew,
    /// with its statements prepared again as they are used. Throws `DatabaseUnavailable` when that fails.
    virtual void check() {}

    template <class... Values>
    Rows query(Sql sql, const Values&... values) {
        Rows rows(prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// A statement that writes; outside a transaction it is one of its own. Returns the number of rows changed.
    template <class... Values>
    int run(Sql sql, const Values&... values) {
        int changed = 0;
        transaction([&] {
            Rows rows = query(sql, values...);
            rows.next();
            changed = rows.changes();
        });
        return changed;
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<std::int64_t> integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() && !rows.is_null(0) ? std::optional(rows.integer(0)) : std::nullopt;
    }

    /// A statement that writes and gives back a number, such as a new id.
    template <class... Values>
    std::int64_t returning(Sql sql, const Values&... values) {
        std::optional<std::int64_t> value;
        transaction([&] { value = integer(sql, values...); });
        if (!value) throw std::runtime_error("a write found nothing to change");
        return *value;
    }

    template <class... Values>
    std::optional<std::string> text(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
    }

    /// Keeps all that `work` changes or, when it throws, nothing; readers never wait for it. One inside another is
    /// part of it, and its failure undoes the whole. SQLite's writers take turns. PostgreSQL's run side by side,
    /// across every server on the database, each locking the rows that it changes, in statements that read the rows
    /// they decide on and write in one step, or that first lock the row that they decide on: when two cross, one
    /// is undone and `work` runs again from its start, so it must leave nothing outside the database half done.
    virtual void transaction(const std::function<void()>& work) = 0;
    /// Within a transaction or a snapshot, sends the next statement with the COMMIT, where the kind of database
    /// allows it, so that the rows it locks are held for no round trip more: nothing may follow it there, not even
    /// a failure, which could undo it no longer.
    virtual void commit_with_next() {}
    /// Within a transaction, waits until no other that took its turn is running: for what every server does once
    /// when it starts, such as creating the tables.
    virtual void take_turn() = 0;
    /// Reads as of one moment, while writers go on. Inside a transaction it simply runs `work`.
    virtual void snapshot(const std::function<void()>& work) = 0;
    /// Statements separated by ";", without parameters, in a transaction of their own.
    virtual void run_script(Sql script) = 0;

protected:
    virtual Statement& prepared(Sql sql) = 0;
};

}  // namespace kestrane::backend
