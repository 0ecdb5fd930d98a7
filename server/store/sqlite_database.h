// The embedded store: a connection to one SQLite file.
#pragma once

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "server/store/database.h"

struct sqlite3;

namespace kestrane::backend {

class SqliteDatabase final : public Database {
public:
    /// Creates the file when it is missing. The connections of one process share `writers`, so that their writes
    /// queue on it instead of in SQLite's sleeps.
    SqliteDatabase(const std::filesystem::path& file, std::mutex& writers);
    ~SqliteDatabase() override;

    Dialect dialect() const override { return Dialect::sqlite; }
    void transaction(const std::function<void()>& work) override;
    void snapshot(const std::function<void()>& work) override;
    void run_script(Sql script) override;
    /// Copies what the log holds into the file, as far as the readers allow, without waiting for the writers.
    void checkpoint();

private:
    Statement& prepared(Sql sql) override;
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::mutex& writers_;
    std::unique_lock<std::mutex> writing_;
    int depth_ = 0;
    bool reading_ = false;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> statements_;
};

}  // namespace kestrane::backend
