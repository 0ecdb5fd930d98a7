// The shared store: a connection to a PostgreSQL database, through which any number of servers serve one game.
#pragma once

#include <unordered_map>

#include "server/store/database.h"

struct pg_conn;

namespace kestrane::backend {

class PostgresqlDatabase final : public Database {
public:
    /// Takes a connection URI: postgresql://USER@HOST:PORT/NAME. Throws when it cannot connect.
    explicit PostgresqlDatabase(const std::string& uri);
    ~PostgresqlDatabase() override;

    Dialect dialect() const override { return Dialect::postgresql; }
    void transaction(const std::function<void()>& work) override;
    void take_turn() override;
    void snapshot(const std::function<void()>& work) override;
    void run_script(Sql script) override;

private:
    Statement& prepared(Sql sql) override;
    void execute(const char* sql);

    pg_conn* connection_ = nullptr;
    int depth_ = 0;
    bool reading_ = false;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> statements_;
};

}  // namespace kestrane::backend
