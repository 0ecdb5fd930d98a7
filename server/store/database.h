// One SQLite connection with cached prepared statements. Errors are thrown. Not for two threads at once.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrane::backend {

using Id = std::int64_t;
using UnixTime = std::int64_t;  ///< seconds

/// Statement text. Only a constant converts to it, so nothing from a request can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    std::string_view text;
};

struct Blob {
    std::string_view bytes;
};

/// A running statement: `for (auto rows = database.query(...); rows.next();)`.
class Rows {
public:
    bool next();
    std::int64_t integer(int column) const;
    double real(int column) const;
    /// Text or blob; empty for NULL.
    std::string text(int column) const;

private:
    friend class Database;
    explicit Rows(sqlite3_stmt* statement);

    void bind(int index, std::integral auto value) { bind_integer(index, static_cast<std::int64_t>(value)); }
    void bind(int index, double value);
    void bind(int index, std::string_view text);
    void bind(int index, Blob blob);
    void bind_integer(int index, std::int64_t value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;  ///< reset, not freed, at the end
};

class Database {
public:
    /// Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows query(Sql sql, const Values&... values) {
        Rows rows(prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(Sql sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<std::int64_t> integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> text(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
    }

    Id last_inserted() const;

    /// Keeps all that `work` changes or, when it throws, nothing. Transactions nest.
    void transaction(const std::function<void()>& work);

private:
    sqlite3_stmt* prepared(Sql sql);
    void run_script(Sql script);
    int changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

}  // namespace kestrane::backend
