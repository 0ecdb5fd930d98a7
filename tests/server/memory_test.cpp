#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "level_file/level_file.h"
#include "platform/files/base64.h"
#include "platform/files/files.h"
#include "server/http/open_files.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

using namespace std::chrono_literals;

/// 1,000 connections from 200 addresses, each with a small receive buffer, ask four times for a level of 2 MiB and
/// never read. Each answer is read a piece at a time as its socket drains, so what they hold is a piece each and not
/// the level.
TEST(ServerMemory, ConnectionsThatNeverReadHoldLittleOfTheirAnswers) {
    backend::raise_open_files_limit();  // for the test's own ends of the connections
    const TempFolders folders;
    ServerProcess server(store_arguments(folders.documents));
    TestClient ann(server.address());
    ann.sign_up("ann");
    const Level level = almost_largest_level();
    const LevelKey key = ann.publish("Heavy", level);
    const std::string text = format_level(level);
    ASSERT_EQ(ann.get("/lev/" + key.text()).body, text);
    const double start = server.resident_megabytes();

    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    const std::string request = fmt::format("GET /game/lev/{} HTTP/1.1\r\nHost: x\r\n\r\n", key.text());
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int address = 2; address < 202; ++address) {
        const std::string from = fmt::format("127.0.0.{}", address);
        for (int i = 0; i < 5; ++i) {
            readers.push_back(std::make_unique<RawClient>(from.c_str(), port, 4096));
            readers.back()->send(request + request + request + request);
        }
    }
    std::this_thread::sleep_for(3s);  // for the answers to fill what the sockets take
    const double holding = server.resident_megabytes();
    EXPECT_EQ(ann.get("/lev/" + key.text()).body, text);  // a player who reads is served meanwhile
    readers.clear();
    std::this_thread::sleep_for(1s);
    const double after = server.resident_megabytes();
    fmt::print("resident: {:.0f} MB at the start, {:.0f} MB beside {} readers, {:.0f} MB once they closed\n", start,
               holding, 1000, after);
    EXPECT_LT(holding - start, 300);
    EXPECT_LT(after - start, 300);
}

/// 200 players send a level of 2 MiB each at once, 2.7 MiB of Base64, round after round. What the server holds of the
/// bodies is bounded by their budget, 128 MiB, and so, within about twice it, is what it holds for them besides:
/// the text decoded, checked and stored. About 1.5 times it on SQLite, 2.1 times on PostgreSQL, whose client
/// library holds a statement's values again as it sends them.
TEST(ServerMemory, UploadsTakeAboutTwiceTheBodiesBudgetAtMost) {
    constexpr int kPlayers = 200, kRounds = 3;
    constexpr double kBudget = 128 * 1.048576;  // MB
    const TempFolders folders;
    write_file(folders.documents / "server.json", R"({"sign_ups_per_hour": 1000, "sign_ins_per_minute": 1000})");
    ServerProcess server(store_arguments(folders.documents));
    std::vector<TestClient> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(server.address()).sign_up(fmt::format("nick{}", i));
    const std::string body = base64_encode(format_level(almost_largest_level()));
    const double start = server.peak_megabytes();

    std::atomic<int> stored = 0, refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::jthread> uploads;
        for (int i = 0; i < kPlayers; ++i) {
            uploads.emplace_back([&, i] {
                const LevelKey key{"Heavy", fmt::format("nick{}", i), 1};
                (players[i].post("new_lev.php?n=" + key.text(), body).status == 200 ? stored : refused) += 1;
            });
        }
    }
    const double peak = server.peak_megabytes();
    fmt::print("peak: {:.0f} MB at the start, {:.0f} MB after {} rounds of {} uploads ({} stored, {} refused)\n", start,
               peak, kRounds, kPlayers, stored.load(), refused.load());
    EXPECT_GT(stored, kPlayers / 4);
    EXPECT_LT(peak - start, 2.5 * kBudget);
}

}  // namespace
}  // namespace kestrane::test
