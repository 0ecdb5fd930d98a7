#include "server/store/postgresql_database.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <poll.h>

namespace kestrane::backend {
namespace {

constexpr Oid kByteaType = 17;
/// Taken by the few writes that must run alone, such as creating the tables, across all servers.
constexpr int kTurnLock = 8157;

/// Writes run side by side, each locking the rows that it changes. When two of them cross, the database undoes
/// one, which then runs again from its start, after a short random wait that grows with each attempt.
constexpr int kAttempts = 12;
constexpr std::chrono::microseconds kFirstWait{200};
/// A transaction undone to let another go on (serialisation failure, deadlock), or one that found a row that
/// another had added meanwhile (unique violation): run again, it sees the other's work and acts on it.
constexpr std::string_view kCrossingStates[] = {"40001", "40P01", "23505"};

/// Of a write that crossed another, and may succeed when run again; one that crossed others at every attempt is
/// one that the database cannot take now.
class Crossing : public DatabaseUnavailable {
public:
    using DatabaseUnavailable::DatabaseUnavailable;
};

/// Failures of the moment, after which the client may ask again: a statement or a lock wait that ran past its bound
/// or was cancelled (57014, 55P03), the database stopping or starting (57P01 to 57P03), a connection lost (class 08)
/// or too many (53300), a transaction left idle too long (25P03).
constexpr std::string_view kUnavailableStates[] = {"57014", "55P03", "57P01", "57P02", "57P03", "53300", "25P03"};

/// For a connection that never had to wait long: a database that is there answers at once on loopback or nearby.
constexpr const char* kConnectSeconds = "3";

constexpr const char* kBeginWrite = "BEGIN";
constexpr const char* kBeginRead = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

/// libpq's message on one line.
std::string one_line(std::string_view message) {
    std::string line;
    for (const char c : message) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (line.empty() || line.back() == ' ')) continue;
        line += space ? ' ' : c;
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

[[noreturn]] void fail(pg_conn* connection, const PGresult* result) {
    std::string reason = one_line(result ? PQresultErrorMessage(result) : "");
    if (reason.empty()) reason = one_line(PQerrorMessage(connection));
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string message = fmt::format("database: {}", reason);
    const auto is_one_of = [state](const auto& states) {
        return state != nullptr && std::find(std::begin(states), std::end(states), state) != std::end(states);
    };
    if (is_one_of(kCrossingStates)) throw Crossing(message);
    const bool lost =
        PQstatus(connection) != CONNECTION_OK || (state != nullptr && std::string_view(state).starts_with("08"));
    if (lost || is_one_of(kUnavailableStates)) throw DatabaseUnavailable(message);
    throw std::runtime_error(message);
}

void wait_before(int attempt) {
    thread_local std::minstd_rand random{std::random_device{}()};
    const auto longest = kFirstWait * (1 << std::min(attempt, 6));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(longest.count())));
}

/// `?1` becomes `$1`: the statements are written for both kinds of database.
std::string numbered_parameters(std::string_view sql, int& count) {
    std::string text;
    count = 0;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            text += sql[i];
            continue;
        }
        text += '$';
        int number = 0;
        while (i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            text += sql[++i];
            number = number * 10 + (sql[i] - '0');
        }
        count = std::max(count, number);
    }
    return text;
}

std::string hex_decoded(std::string_view text) {
    if (!text.starts_with("\\x")) return std::string(text);
    std::string bytes;
    bytes.reserve((text.size() - 2) / 2);
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        bytes += static_cast<char>(value);
    }
    return bytes;
}

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

/// Asks the database to end the statement that runs, which then fails (57014).
void cancel(pg_conn* connection) {
    PGcancel* cancel = PQgetCancel(connection);
    if (cancel == nullptr) return;
    char reason[256];
    PQcancel(cancel, reason, sizeof reason);
    PQfreeCancel(cancel);
}

/// Waits until the next result has come, or the connection is lost. A client that hangs up meanwhile (see
/// `WatchedClient`) has its statement cancelled: its failure then comes as the result, at once, and the connection
/// is free for others.
void await_result(pg_conn* connection) {
    bool cancelled = false;
    while (PQconsumeInput(connection) == 1 && PQisBusy(connection) == 1) {
        const int client = WatchedClient::socket();
        pollfd sockets[] = {{.fd = PQsocket(connection), .events = POLLIN}, {.fd = client, .events = POLLRDHUP}};
        const nfds_t watched = client >= 0 && !cancelled ? 2 : 1;
        if (poll(sockets, watched, -1) < 0 && errno != EINTR) return;
        if (watched == 2 && (sockets[1].revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
            cancel(connection);
            cancelled = true;
        }
    }
}

/// The result of the one command sent, outside a pipeline: its result, and then none.
Result only_result(pg_conn* connection) {
    await_result(connection);
    Result result(PQgetResult(connection), PQclear);
    while (PGresult* more = PQgetResult(connection)) PQclear(more);
    return result;
}

/// The first result of the next query in a pipeline.
Result next_result(pg_conn* connection) {
    await_result(connection);
    Result first(PQgetResult(connection), PQclear);
    while (PGresult* more = PQgetResult(connection)) PQclear(more);
    return first;
}

/// Leaves pipeline mode whatever happened in it, reading what is left up to the sync. A connection that still cannot
/// leave it is lost, and `PostgresqlDatabase::check` makes it anew before its next use.
void leave_pipeline(pg_conn* connection) {
    if (PQpipelineStatus(connection) == PQ_PIPELINE_OFF || PQexitPipelineMode(connection) == 1) return;
    // At most the BEGIN, the statement, the COMMIT and the sync, each result followed by an end.
    constexpr int kMostResults = 8;
    for (int read = 0; read < kMostResults && PQstatus(connection) == CONNECTION_OK; ++read) {
        const Result result(PQgetResult(connection), PQclear);
        if (result && PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) break;
    }
    PQexitPipelineMode(connection);
}

/// The prepared statement, after the BEGIN that is owed and before the COMMIT, when those go along, in one
/// pipeline: sent together and answered together. Gives the first failure, or the statement's result.
Result run_along(pg_conn* connection, const char* begin, bool commit, const char* name, int count,
                 const char* const* values, const int* lengths, const int* formats) {
    const auto sent = [&](int done) {
        if (done != 1) fail(connection, nullptr);
    };
    sent(PQenterPipelineMode(connection));
    const std::unique_ptr<pg_conn, void (*)(pg_conn*)> left(connection, leave_pipeline);
    if (begin != nullptr) sent(PQsendQueryParams(connection, begin, 0, nullptr, nullptr, nullptr, nullptr, 0));
    sent(PQsendQueryPrepared(connection, name, count, values, lengths, formats, 0));
    if (commit) sent(PQsendQueryParams(connection, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0));
    sent(PQpipelineSync(connection));
    Result begun = begin != nullptr ? next_result(connection) : Result(nullptr, PQclear);
    Result result = next_result(connection);
    Result committed = commit ? next_result(connection) : Result(nullptr, PQclear);
    await_result(connection);
    const Result synced(PQgetResult(connection), PQclear);
    if (!synced || PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC) fail(connection, synced.get());
    sent(PQexitPipelineMode(connection));
    // After a failure the rest is left unrun, aborted: the failure tells why.
    if (begun && PQresultStatus(begun.get()) != PGRES_COMMAND_OK) return begun;
    const ExecStatusType status = PQresultStatus(result.get());
    if (committed && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) &&
        PQresultStatus(committed.get()) != PGRES_COMMAND_OK) {
        return committed;
    }
    return result;
}

class PostgresqlStatement final : public Statement {
public:
    PostgresqlStatement(pg_conn* connection, PostgresqlDatabase::Ends& ends, std::string name, int parameters)
        : connection_(connection), ends_(ends), name_(std::move(name)), values_(parameters), formats_(parameters) {}
    ~PostgresqlStatement() override { PQclear(result_); }

    void bind_integer(int index, std::int64_t value) override { set(index, std::to_string(value), 0); }
    void bind_real(int index, double value) override { set(index, fmt::format("{}", value), 0); }
    void bind_text(int index, std::string_view text) override { set(index, std::string(text), 0); }
    void bind_blob(int index, std::string_view bytes) override { set(index, std::string(bytes), 1); }

    bool next() override {
        if (result_ == nullptr) run();
        return ++row_ < PQntuples(result_);
    }
    std::int64_t integer(int column) const override {
        const char* text = PQgetvalue(result_, row_, column);
        if (text[0] == 't' || text[0] == 'f') return text[0] == 't';
        return std::strtoll(text, nullptr, 10);
    }
    double real(int column) const override { return std::strtod(PQgetvalue(result_, row_, column), nullptr); }
    std::string text(int column) const override {
        const std::string_view value(PQgetvalue(result_, row_, column),
                                     static_cast<size_t>(PQgetlength(result_, row_, column)));
        return PQftype(result_, column) == kByteaType ? hex_decoded(value) : std::string(value);
    }
    bool is_null(int column) const override { return PQgetisnull(result_, row_, column) != 0; }
    int changes() const override { return result_ ? std::atoi(PQcmdTuples(result_)) : 0; }
    void reset() override {
        PQclear(result_);
        result_ = nullptr;
        row_ = -1;
    }

private:
    void set(int index, std::string value, int format) {
        values_.at(static_cast<size_t>(index - 1)) = std::move(value);
        formats_.at(static_cast<size_t>(index - 1)) = format;
    }

    void run() {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const std::string& value : values_) {
            values.push_back(value.data());
            lengths.push_back(static_cast<int>(value.size()));
        }
        const int count = static_cast<int>(values.size());
        if (ends_.committed) throw std::logic_error("a statement after the last of a transaction");
        if (ends_.begin != nullptr || ends_.commit) {
            const bool commit = std::exchange(ends_.commit, false);
            result_ = run_along(connection_, std::exchange(ends_.begin, nullptr), commit, name_.c_str(), count,
                                values.data(), lengths.data(), formats_.data())
                          .release();
            ends_.committed = commit && PQresultStatus(result_) != PGRES_FATAL_ERROR;
        } else if (PQsendQueryPrepared(connection_, name_.c_str(), count, values.data(), lengths.data(),
                                       formats_.data(), 0) == 1) {
            result_ = only_result(connection_).release();
        }
        if (result_ == nullptr) fail(connection_, nullptr);
        const ExecStatusType status = PQresultStatus(result_);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const std::unique_ptr<PGresult, void (*)(PGresult*)> failed(std::exchange(result_, nullptr), PQclear);
            fail(connection_, failed.get());
        }
    }

    pg_conn* connection_;
    PostgresqlDatabase::Ends& ends_;
    std::string name_;
    std::vector<std::string> values_;
    std::vector<int> formats_;
    PGresult* result_ = nullptr;
    int row_ = -1;
};

}  // namespace

PostgresqlDatabase::PostgresqlDatabase(std::string uri, StatementBounds bounds)
    : uri_(std::move(uri)), bounds_(bounds) {
    open();
}

PostgresqlDatabase::~PostgresqlDatabase() {
    statements_.clear();
    PQfinish(connection_);
}

void PostgresqlDatabase::open() {
    statements_.clear();
    PQfinish(std::exchange(connection_, nullptr));
    ends_ = {};
    // The URI's own time-out, when it gives one, comes after this one and holds.
    const char* const keys[] = {"connect_timeout", "dbname", nullptr};
    const char* const values[] = {kConnectSeconds, uri_.c_str(), nullptr};
    connection_ = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
    if (PQstatus(connection_) != CONNECTION_OK) {
        const std::string reason = one_line(PQerrorMessage(connection_));
        PQfinish(std::exchange(connection_, nullptr));
        throw DatabaseUnavailable(fmt::format("cannot reach the database: {}", reason));
    }
    execute(fmt::format("SET client_min_messages = warning; SET statement_timeout = {}; SET lock_timeout = {}",
                        bounds_.statement.count(), bounds_.lock.count())
                .c_str());
}

bool PostgresqlDatabase::sound() const {
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK ||
        PQpipelineStatus(connection_) != PQ_PIPELINE_OFF || PQtransactionStatus(connection_) != PQTRANS_IDLE) {
        return false;
    }
    // An idle connection is told nothing unasked but that the database is ending it, just before it closes.
    pollfd socket{.fd = PQsocket(connection_), .events = POLLIN | POLLRDHUP};
    return poll(&socket, 1, 0) == 0;
}

void PostgresqlDatabase::check() {
    if (depth_ > 0 || reading_) throw std::logic_error("a connection checked while in use");
    if (!sound()) open();
}

void PostgresqlDatabase::transaction(const std::function<void()>& work) {
    if (reading_) throw std::logic_error("a write inside a snapshot");
    if (depth_ > 0) return work();  // part of the outer one, which a failure undoes whole
    for (int attempt = 1;; ++attempt) {
        ends_ = {.begin = kBeginWrite};
        depth_ = 1;
        try {
            work();
            depth_ = 0;
            end("COMMIT");
            return;
        } catch (const Crossing&) {
            depth_ = 0;
            end("ROLLBACK");
            if (attempt == kAttempts) throw;
        } catch (...) {
            depth_ = 0;
            end("ROLLBACK");
            throw;
        }
        wait_before(attempt);
    }
}

void PostgresqlDatabase::take_turn() {
    if (depth_ == 0) throw std::logic_error("a turn outside a transaction");
    execute(fmt::format("SELECT pg_advisory_xact_lock({})", kTurnLock).c_str());
}

void PostgresqlDatabase::commit_with_next() {
    if (depth_ == 0 && !reading_) throw std::logic_error("a commit outside a transaction");
    if (inner_snapshots_ == 0) ends_.commit = true;  // an inner snapshot's end is not the outer one's
}

void PostgresqlDatabase::snapshot(const std::function<void()>& work) {
    if (depth_ > 0 || reading_) {
        ++inner_snapshots_;
        const std::unique_ptr<int, void (*)(int*)> left(&inner_snapshots_, [](int* inner) { --*inner; });
        return work();
    }
    ends_ = {.begin = kBeginRead};
    reading_ = true;
    try {
        work();
    } catch (...) {
        reading_ = false;
        end("ROLLBACK");
        throw;
    }
    reading_ = false;
    end("COMMIT");
}

void PostgresqlDatabase::end(const char* how) {
    const Ends ends = std::exchange(ends_, {});
    if (ends.begin != nullptr || ends.committed) return;
    if (std::string_view(how) == "COMMIT") return execute(how);
    // A connection lost or left in a pipeline refuses the ROLLBACK, and is made anew before its next use.
    PQclear(PQexec(connection_, how));
}

void PostgresqlDatabase::run_script(Sql script) {
    const std::string text(script.text);
    transaction([&] { execute(text.c_str()); });
}

Statement& PostgresqlDatabase::prepared(Sql sql) {
    if (const auto known = statements_.find(sql.text); known != statements_.end()) return *known->second;
    int parameters = 0;
    const std::string text = numbered_parameters(sql.text, parameters);
    const std::string name = fmt::format("s{}", statements_.size());
    // Planning it takes the locks of its tables, which may wait as long as running it.
    if (PQsendPrepare(connection_, name.c_str(), text.c_str(), 0, nullptr) != 1) fail(connection_, nullptr);
    const Result made = only_result(connection_);
    if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) fail(connection_, made.get());
    return *statements_
                .try_emplace(sql.text, std::make_unique<PostgresqlStatement>(connection_, ends_, name, parameters))
                .first->second;
}

void PostgresqlDatabase::begin_now() {
    if (ends_.committed) throw std::logic_error("a statement after the last of a transaction");
    if (const char* begin = std::exchange(ends_.begin, nullptr)) execute(begin);
}

void PostgresqlDatabase::execute(const char* sql) {
    begin_now();
    const std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(connection_, sql), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(connection_, result.get());
}

}  // namespace kestrane::backend
