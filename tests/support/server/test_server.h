// The real game server inside the test, on a free loopback port, with a temporary data folder and cheap hashes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::backend {
class GameServer;
}

namespace kestrane::test {

/// With KESTRANE_TEST_STORE=postgresql, each server has a PostgreSQL database of its own.
struct TestServerOptions {
    /// Flat levels by "Brenvik" with pictures: "Start01" for vehicle 1, "Start02" for vehicle 2, and so on.
    int starter_levels = 3;
    int minimum_build = 0;
    int sign_ups_per_hour = 10;
    unsigned connections = 10'000;
    unsigned connections_per_address = 32;
    unsigned request_seconds = 60;
    unsigned header_seconds = 10;
    unsigned lowest_body_rate = 8 << 10;
    unsigned body_mib_in_flight = 128;
    unsigned body_mib_per_account = 8;
    std::int64_t storage_per_account = std::int64_t{32} << 20;
    int levels_per_day = 50;
    int levels_per_address_per_day = 100;
    std::int64_t upload_per_address = std::int64_t{64} << 20;
    int first_results_per_day = 1000;
    int first_results_per_address_per_day = 2000;
};

class TestServer {
public:
    /// 12:00:00, the start of a race round. The server's clock stands still until it is set.
    static constexpr std::int64_t kStartTime = 1'800'014'400;

    explicit TestServer(TestServerOptions options = {});
    ~TestServer();

    /// For the game's `server` setting; ends in "/game/".
    const std::string& address() const { return address_; }
    int port() const { return port_; }
    const Path& data_folder() const { return folders_.documents; }
    /// Empty for the SQLite file in the data folder.
    const std::string& database() const { return database_; }
    /// Everything that the store holds, to compare before and after: the SQLite file and its log, or a dump of
    /// the PostgreSQL database.
    std::string stored() const;
    void set_time(std::int64_t unix_seconds) { time_ = unix_seconds; }

    TestClient visitor() const { return TestClient(address_); }
    /// A new account, signed in.
    TestClient player(const std::string& nick, const std::string& password = kTestPassword) const;

    /// Requests then fail as they do without a network.
    void stop();
    /// On the same data and the same port, whether stopped or not.
    void restart();

private:
    TestServerOptions options_;
    TempFolders folders_;
    std::atomic<std::int64_t> time_ = kStartTime;
    std::string database_;
    int port_ = 0;
    std::string address_;
    std::unique_ptr<backend::GameServer> server_;
};

}  // namespace kestrane::test
