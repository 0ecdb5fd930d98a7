/*
 * The game server runs as an object within the test process, and restarting replaces that object.
 * What must outlast it stays in TestServer: the folders, the database name, the clock and the
 * port. The constructor prepares the database and the starter levels first and then uses restart()
 * for the first start too. stored() reads the data behind the server's back, through pg_dump or a
 * second SQLite connection.
 */
#include "tests/support/server/test_server.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <vector>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "server/game_server.h"
#include "tests/support/server/postgresql.h"

namespace kestrane::test {

TestServer::TestServer(TestServerOptions options) : options_(options) {
    if (tests_use_postgresql()) database_ = fresh_postgresql_database();
    for (int i = 0; i < options.starter_levels; ++i) {
        // Vehicles run from 1 to kLastVehicle and then begin again at 1, while the number in the
        // name goes on rising.
        const LevelKey key{fmt::format("Start{:02}", i + 1), std::string(backend::kStudioNick), i % kLastVehicle + 1};
        write_file(folders_.temporary / key.text(), format_level(flat_level(key.vehicle)));
        write_file(folders_.temporary / (key.name + ".jpg"), grey_picture());
    }
    restart();
}

// Defined here because the header only declares GameServer, and unique_ptr needs the whole type to
// delete it. As the last member, the server goes first, before the folders and the clock that it
// uses.
TestServer::~TestServer() = default;

std::string TestServer::stored() const {
    if (!database_.empty()) return dump_postgresql_database(database_);
    // Every row of every table, since the file itself changes whenever its log is copied into it.
    sqlite3* connection = nullptr;
    sqlite3_open_v2((data_folder() / "kestrane.sqlite").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    std::string rows;
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets its string
    // through the void pointer. A row of 7 and a null becomes "7|NULL|"; returning 0 asks for the
    // next row.
    const auto add_rows = [](void* into, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(into);
        for (int i = 0; i < columns; ++i) text += std::string(values[i] ? values[i] : "NULL") + '|';
        text += '\n';
        return 0;
    };
    std::vector<std::string> tables;
    // Sorted by name so that two dumps list the tables in the same order.
    sqlite3_exec(
        connection, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
        [](void* into, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(into)->push_back(values[0]);
            return 0;
        },
        &tables, nullptr);
    for (const std::string& table : tables) {
        rows += table + '\n';
        sqlite3_exec(connection, fmt::format("SELECT * FROM \"{}\"", table).c_str(), add_rows, &rows, nullptr);
    }
    sqlite3_close(connection);
    return rows;
}

TestClient TestServer::player(const std::string& nick, const std::string& password) const {
    TestClient client = visitor();
    client.sign_up(nick, password);
    return client;
}

void TestServer::stop() {
    // The port and address are kept, so existing clients go on asking at the same place.
    server_.reset();
}

void TestServer::restart() {
    // The old server has to be gone before the new one is built, or both would hold the same port
    // and data at once.
    stop();
    // The port is 0 at the first start, which leaves the choice to the system; the number read
    // back below is asked for from then on. The clock reads an atomic, so a test may set the time
    // while the server runs.
    server_ = std::make_unique<backend::GameServer>(backend::Config{
        .data_folder = data_folder(),
        .database = database_,
        .starter_folder = folders_.temporary,
        .listen = {.port = port_,
                   .connections = options_.connections,
                   .connections_per_address = options_.connections_per_address,
                   .request_seconds = options_.request_seconds,
                   .header_seconds = options_.header_seconds,
                   .lowest_body_rate = options_.lowest_body_rate,
                   .body_mib_in_flight = options_.body_mib_in_flight,
                   .body_mib_per_account = options_.body_mib_per_account},
        .removal_password = load_settings(folders_).removal_password,
        .minimum_build = options_.minimum_build,
        .career_titles = backend::career_titles(folders_.resources / "Game"),
        .sign_ups_per_hour = options_.sign_ups_per_hour,
        .storage_per_account = options_.storage_per_account,
        .levels_per_day = options_.levels_per_day,
        .levels_per_address_per_day = options_.levels_per_address_per_day,
        .upload_per_address = options_.upload_per_address,
        .first_results_per_day = options_.first_results_per_day,
        .first_results_per_address_per_day = options_.first_results_per_address_per_day,
        .hash_cost = backend::kLowestHashCost,
        .clock = [this] { return time_.load(); },
    });
    port_ = server_->port();
    address_ = server_->base_address();
}

}  // namespace kestrane::test
