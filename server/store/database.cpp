/*
 * Opens a SQLite database and runs statements on it. Each statement text is compiled once and kept
 * with the connection; Rows borrows the compiled statement, binds its values, steps through the
 * results and resets it at the end. Failing results become exceptions through check, and
 * transaction undoes the work when one passes through it.
 */
#include "server/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/store/schema.h"

namespace kestrane::backend {
namespace {

/// How long a write waits for another program, such as a backup.
constexpr int kBusyMilliseconds = 5000;

void check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
}

// The message belongs to the connection, so it is looked up from the statement.
void check(sqlite3_stmt* statement, int result) {
    check(sqlite3_db_handle(statement), result);
}

/// SQLite takes a null pointer for NULL, and an empty view may hold one.
const char* start_of(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

// The deleter resets rather than finalizes, as the connection keeps the statement for its next
// use. The same text must therefore not be running twice at once.
Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    check(statement_.get(), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Rows::real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

// Reading as a blob with its length keeps zero bytes. The pointer is null for NULL and for an
// empty blob, and both give an empty string.
std::string Rows::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), column))) : "";
}

void Rows::bind_integer(int index, std::int64_t value) {
    check(statement_.get(), sqlite3_bind_int64(statement_.get(), index, value));
}

void Rows::bind(int index, double value) {
    check(statement_.get(), sqlite3_bind_double(statement_.get(), index, value));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
void Rows::bind(int index, std::string_view text) {
    check(statement_.get(),
          sqlite3_bind_text64(statement_.get(), index, start_of(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::bind(int index, Blob blob) {
    check(statement_.get(),
          sqlite3_bind_blob64(statement_.get(), index, start_of(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // Owned before the result is checked: a failed open usually still yields a handle, which holds
    // the message and must be closed.
    connection_.reset(connection);
    check(connection, result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);

    const std::int64_t version = integer("PRAGMA user_version").value_or(0);
    if (version != 0 && version != kSchemaVersion) {
        throw std::runtime_error(
            fmt::format("{} has schema version {}; this server knows {}", file.string(), version, kSchemaVersion));
    }
    // With NORMAL a commit survives the death of the program; only a power cut can undo the last ones.
    run_script(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
        "PRAGMA cache_size = -16000");
    if (version == 0) transaction([this] { run_script(kSchema); });
}

Id Database::last_inserted() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

// Savepoints nest, unlike BEGIN; the shared name refers to the innermost one. The release stands
// inside the try so that a failed commit is rolled back as well. ROLLBACK TO leaves the savepoint
// open, hence the second RELEASE.
void Database::transaction(const std::function<void()>& work) {
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        // Unchecked: after some errors SQLite has already rolled back.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepared(Sql sql) {
    if (const auto known = statements_.find(sql.text); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    // The length of -1 reads up to the terminating zero, which the constant behind an Sql has.
    check(connection_.get(), sqlite3_prepare_v2(connection_.get(), sql.text.data(), -1, &statement, nullptr));
    statements_.try_emplace(sql.text, statement, sqlite3_finalize);
    return statement;
}

void Database::run_script(Sql script) {
    check(connection_.get(), sqlite3_exec(connection_.get(), script.text.data(), nullptr, nullptr, nullptr));
}

int Database::changes() const {
    return sqlite3_changes(connection_.get());
}

}  // namespace kestrane::backend
