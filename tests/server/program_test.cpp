#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

TEST(ServerProgram, ReadsItsSettingsAndStopsCleanlyOnSigterm) {
    const TempFolders folders;
    write_file(folders.documents / "server.json", R"({"minimum_build": 31, "removal_password": "changed"})");
    ServerProcess server({"--data", folders.documents});
    TestClient ann(server.address());
    ann.sign_up("ann");
    EXPECT_TRUE(ann.get("scr/get_ver.php?").body.ends_with(",31]"));
    EXPECT_TRUE(ann.post("gts/name.php?f=Hills&t=levels&pass=changed").ok());

    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_FALSE(file_exists(folders.documents / "kestrane.sqlite-wal"));
}

TEST(ServerProgram, RefusesToStartWithABadSetUp) {
    const TempFolders folders;
    const std::string data = folders.documents;
    const Path not_pem = folders.temporary / "kestrane.sqlite";
    write_file(not_pem, "neither a certificate nor a database");
    const auto status = [](std::vector<std::string> arguments) {
        return ServerProcess(std::move(arguments)).stop(SIGTERM);
    };

    EXPECT_EQ(status({}), 2);
    EXPECT_EQ(status({"--data", data, "--listen", "127.0.0.1:70000"}), 2);
    EXPECT_EQ(status({"--data", data, "--cert", not_pem}), 2);
    EXPECT_EQ(status({"--data", data, "--cert", not_pem, "--key", not_pem}), 1);
    EXPECT_EQ(status({"--data", folders.temporary}), 1);
    EXPECT_EQ(status({"--data", data, "--database", "kestrane.sqlite"}), 2);

    const ServerProcess first({"--data", data});
    EXPECT_EQ(status({"--data", data}), 1);
}

TEST(ServerProgram, LosesNothingAcknowledgedWhenKilledUnderWrites) {
    const TempFolders folders;
    // Publishers, and others that send small writes as fast as they are answered, which then share commits.
    constexpr int kWriters = 3, kQuickWriters = 24;
    write_file(
        folders.documents / "server.json",
        R"({"sign_ups_per_hour": 100, "connections_per_address": 100, "levels_per_day": 1000, "levels_per_address_per_day": 1000})");
    std::array<std::atomic<int>, kWriters> acknowledged{};
    std::array<std::atomic<int>, kQuickWriters> awarded{};
    const auto nick = [](int writer) { return fmt::format("nick{}", writer); };
    const auto quick_nick = [](int writer) { return fmt::format("quick{}", writer); };
    const auto level = [](int writer, int round) { return fmt::format("L{}_{}", writer, round); };
    {
        ServerProcess server(store_arguments(folders.documents));
        std::vector<TestClient> clients, quick_clients;
        for (int writer = 0; writer < kWriters; ++writer) clients.emplace_back(server.address()).sign_up(nick(writer));
        for (int writer = 0; writer < kQuickWriters; ++writer) {
            quick_clients.emplace_back(server.address()).sign_up(quick_nick(writer));
        }

        const auto write_until_cut_off = [&](int writer) {
            TestClient& client = clients[writer];
            try {
                for (int round = 0;; acknowledged[writer] = ++round) {
                    client.publish(level(writer, round));
                    const std::string time =
                        fmt::format("l={}&n={}&t=7&b=game_rec_online", level(writer, round), nick(writer));
                    if (!client.post("/scr/add_time.php?" + time).ok()) return;
                    if (!client.post("/add_global_score.php?s=1&n=" + nick(writer)).ok()) return;
                }
            } catch (const std::runtime_error&) {
                // The publishing was cut off.
            }
        };
        const auto award_until_cut_off = [&](int writer) {
            for (int award = 0; award < 1'000'000; ++award) {
                if (!quick_clients[writer].post("/add_global_score.php?s=1&n=" + quick_nick(writer)).ok()) return;
                ++awarded[writer];
            }
        };
        std::vector<std::jthread> writers;
        writers.reserve(kWriters + kQuickWriters);
        for (int writer = 0; writer < kWriters; ++writer) writers.emplace_back(write_until_cut_off, writer);
        for (int writer = 0; writer < kQuickWriters; ++writer) writers.emplace_back(award_until_cut_off, writer);
        for (int wait = 0; wait < 3000 && acknowledged[0] < 40; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(server.stop(SIGKILL), -SIGKILL);
    }
    ASSERT_GE(acknowledged[0], 40);

    const ServerProcess server(store_arguments(folders.documents));
    TestClient client(server.address());
    for (int writer = 0; writer < kWriters; ++writer) {
        EXPECT_GE(std::stoi(client.post("scr/get_global_score.php?n=" + nick(writer)).body), acknowledged[writer]);
        for (int round = 0; round < acknowledged[writer]; ++round) {
            const LevelKey key{level(writer, round), nick(writer), 1};
            EXPECT_EQ(client.get("/lev/" + key.text()).body, format_level(flat_level()));
            EXPECT_EQ(client.get("/lev_im/" + key.name + ".jpg").body, grey_picture());
            EXPECT_EQ(client.post("/scr/get_highscores.php?b=game_rec_online&s=ASC&l=" + key.name).body,
                      fmt::format(R"([["{}",7,"0"]])", key.author));
        }
    }
    for (int writer = 0; writer < kQuickWriters; ++writer) {
        EXPECT_GT(awarded[writer], 0);
        EXPECT_GE(std::stoi(client.post("scr/get_global_score.php?n=" + quick_nick(writer)).body), awarded[writer]);
    }
}

}  // namespace
}  // namespace kestrane::test
