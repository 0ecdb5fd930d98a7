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
#include "tests/support/server/postgresql.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"
#include "tests/support/wall_clock.h"

namespace kestrane::test {
namespace {

using namespace std::chrono_literals;

/// A ghost record of almost the largest size, in the way that a player's trace is written.
std::string almost_largest_ghost() {
    std::string ghost = R"({"n":"ann","v":1)";
    for (int frame = 0; ghost.size() < (256 << 10) - 64; ++frame)
        ghost += fmt::format(R"(,"{}":["{}","2"])", frame, frame);
    return ghost + "}";
}

/// A level of about 60 KiB of text: a few pieces, far from the largest.
Level level_of_60_kib() {
    Level level = almost_largest_level();
    level.scenery.resize((60 << 10) / (format_level(level).size() / level.scenery.size() + 1));
    return level;
}

/// Connections from many addresses, each with a small receive buffer, ask four times for a large answer and never
/// read. A level of 2 MiB, or of 60 KiB, is read a piece at a time as its socket drains; a ghost of 256 KiB is held
/// whole, and those held so are bounded together, past which a ghost is refused for a while. So what they hold is a
/// piece or a share of that bound each, and not their answers; and a few addresses, each at its limit of
/// connections, fill half of the bound at most, which leaves a ghost for another.
TEST(ServerMemory, ConnectionsThatNeverReadHoldLittleOfTheirAnswers) {
    backend::raise_open_files_limit();  // for the test's own ends of the connections
    const TempFolders folders;
    ServerProcess server(store_arguments(folders.documents));
    TestClient ann(server.address());
    ann.sign_up("ann");
    const Level level = almost_largest_level();
    const LevelKey key = ann.publish("Heavy", level);
    const Level middling = level_of_60_kib();
    const LevelKey middling_key = ann.publish("Middling", middling);
    const std::string text = format_level(level), middling_text = format_level(middling);
    const std::string ghost = almost_largest_ghost();
    ASSERT_EQ(ann.post("/add_time_online.php?n=ann&t=20&p=1", base64_encode(ghost)).status, 200);
    const struct {
        const char* what;
        std::string path;
        const std::string& body;
        int addresses, each;    ///< connections from each
        double most_megabytes;  ///< that they may add; a ghost each of 1,000 would be 260 MB
        bool refused_while_full = false;
    } cases[] = {// Held whole, these answers added 250 MB, 84 KB a connection, where a piece and the request take 52.
                 {"level of 60 KiB", "/lev/" + middling_key.text(), middling_text, 250, 12, 200},
                 {"level", "/lev/" + key.text(), text, 200, 5, 300},
                 {"ghost", "/sh/ann?f=1", ghost, 200, 5, 120, true},
                 {"ghost from a few addresses", "/sh/ann?f=1", ghost, 8, 32, 120}};

    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_EQ(ann.get(each.path).body, each.body);
        const double start = server.resident_megabytes();
        const std::string request = fmt::format("GET /game{} HTTP/1.1\r\nHost: x\r\n\r\n", each.path);
        std::vector<std::unique_ptr<RawClient>> readers;
        for (int address = 2; address < 2 + each.addresses; ++address) {
            const std::string from = fmt::format("127.0.0.{}", address);
            for (int i = 0; i < each.each; ++i) {
                readers.push_back(std::make_unique<RawClient>(from.c_str(), port, 4096));
                readers.back()->send(request + request + request + request);
            }
        }
        std::this_thread::sleep_for(3s);  // for the answers to fill what the sockets take
        const double holding = server.resident_megabytes();
        // A player who reads is served meanwhile, or told to ask again while the ghosts waiting fill their bound.
        const HttpReply meanwhile = ann.get(each.path);
        EXPECT_TRUE(meanwhile.body == each.body || (each.refused_while_full && meanwhile.status == 503))
            << meanwhile.status;
        readers.clear();
        std::this_thread::sleep_for(1s);
        const double after = server.resident_megabytes();
        EXPECT_EQ(ann.get(each.path).body, each.body);  // what they held is given back as they close
        fmt::print("{}: resident {:.0f} MB at the start, {:.0f} MB beside {} readers, {:.0f} MB once they closed\n",
                   each.what, start, holding, each.addresses * each.each, after);
        if (!kFreedMemoryHeldBack) {  // as the sanitizers do, for a while, and they make each block larger
            EXPECT_LT(holding - start, each.most_megabytes);
            EXPECT_LT(after - start, each.most_megabytes);
        }
    }
}

/// 200 players send a level of 2 MiB each at once, 2.7 MiB of Base64, round after round. What the server holds of the
/// bodies is bounded by their budget, 128 MiB, and so, within about twice it, is what it holds for them besides:
/// the text decoded, checked and stored: about 1.5 times it on SQLite. PostgreSQL's client library holds a
/// statement's values again as it sends them, in a buffer of each connection that keeps the size of the largest
/// statement sent, 4 MiB for a level: its 20 connections add up to 84 MB more, which they keep but never pass.
TEST(ServerMemory, UploadsTakeAboutTwiceTheBodiesBudgetAtMost) {
    constexpr int kPlayers = 200, kRounds = 3;
    constexpr double kBudget = 128 * 1.048576;  // MB
    const double connection_buffers = tests_use_postgresql() ? 20 * 4 * 1.048576 : 0;
    const TempFolders folders;
    write_file(folders.documents / "server.json",
               R"({"sign_ups_per_hour": 1000, "sign_ins_per_minute": 1000, "upload_mib_per_address": 10000})");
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
    if (!kFreedMemoryHeldBack) {
        EXPECT_LT(peak - start, 2.5 * kBudget + connection_buffers);
    }
}

}  // namespace
}  // namespace kestrane::test
