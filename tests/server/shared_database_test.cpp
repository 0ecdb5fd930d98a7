// Servers that share one PostgreSQL database. These need PostgreSQL; without it they fail and say what is missing.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "level_file/level_file.h"
#include "platform/files/base64.h"
#include "platform/files/files.h"
#include "tests/support/server/postgresql.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

constexpr std::string_view kNewest = "scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30";

class TwoServers : public testing::Test {
protected:
    ServerProcess start(const TempFolders& folders) {
        return ServerProcess({"--data", folders.documents, "--database", database});
    }

    const std::string database = fresh_postgresql_database();
    const TempFolders first_folders, second_folders;
    ServerProcess first = start(first_folders), second = start(second_folders);
};

TEST_F(TwoServers, ActAsOne) {
    ASSERT_FALSE(first.address().empty());
    ASSERT_FALSE(second.address().empty());
    TestClient ann(first.address());
    ann.sign_up("ann");
    EXPECT_EQ(TestClient(second.address()).post("scr/find_nick_pass.php?n=ann&p=secret").body, "true");
    ann.move_to(second.address());
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=5").body, "5");

    // The picture goes to one, the text and the confirmation to the other.
    const std::string text = format_level(flat_level());
    ann.move_to(first.address());
    EXPECT_TRUE(ann.post("new_img.php?n=Pondmere", base64_encode(grey_picture())).ok());
    ann.move_to(second.address());
    EXPECT_TRUE(ann.post("new_lev.php?n=Pondmere=ann=_1", base64_encode(text)).ok());
    EXPECT_TRUE(ann.post("/scr/new_lev.php?l=Pondmere&n=ann&v=1&s=0").ok());
    for (const ServerProcess* server : {&first, &second}) {
        TestClient visitor(server->address());
        EXPECT_THAT(visitor.post(std::string(kNewest)).body, testing::HasSubstr(R"(,["Pondmere","ann",1,0],)"));
        EXPECT_EQ(visitor.get("lev/Pondmere=ann=_1").body, text);
        EXPECT_EQ(visitor.get("lev_im/Pondmere.jpg").body, grey_picture());
    }

    ann.move_to(first.address());
    EXPECT_EQ(ann.post("/scr/add_time.php?l=Pondmere&n=ann&t=12.5&b=game_rec_online").body, "0");
    EXPECT_EQ(TestClient(second.address()).post("/scr/get_table.php?l=Pondmere&n=ann&b=game_rec_online&s=ASC").body,
              R"([["ann",12.5,1,1,"0"]])");
}

TEST_F(TwoServers, OneDiesUnderLoadAndTheOtherLosesNothing) {
    constexpr int kWriters = 4;  // half on each server
    std::array<std::atomic<int>, kWriters> acknowledged{};
    const auto nick = [](int writer) { return fmt::format("nick{}", writer); };
    std::vector<TestClient> clients;
    for (int writer = 0; writer < kWriters; ++writer) {
        clients.emplace_back(writer % 2 == 0 ? first.address() : second.address()).sign_up(nick(writer));
    }

    std::atomic<bool> stopping = false;
    const auto write = [&](int writer) {
        TestClient& client = clients[writer];
        for (int round = 1; round <= 400 && !stopping; ++round) {
            if (!client.post(fmt::format("/add_global_score.php?s=1&n={}", nick(writer))).ok()) return;
            acknowledged[writer] = round;
        }
    };
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) writers.emplace_back(write, writer);
        for (int wait = 0; wait < 3000 && acknowledged[0] < 50; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(first.stop(SIGKILL), -SIGKILL);
        const int before = acknowledged[1];
        for (int wait = 0; wait < 3000 && acknowledged[1] < before + 50; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GE(acknowledged[1], before + 50);  // the other serves on
        stopping = true;
    }

    TestClient visitor(second.address());
    for (int writer = 0; writer < kWriters; ++writer) {
        EXPECT_GE(std::stoi(visitor.post("scr/get_global_score.php?n=" + nick(writer)).body), acknowledged[writer]);
    }
}

TEST_F(TwoServers, HoldTheSignUpLimitAsOne) {
    constexpr int kSignUps = 40;  // all at once from one address, half on each server
    constexpr int kLimit = 10;    // an hour, by default
    std::atomic<int> accepted = 0, refused = 0, failed = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kSignUps; ++i) {
            threads.emplace_back([&, i] {
                TestClient client((i % 2 == 0 ? first : second).address());
                const HttpReply reply = client.post(fmt::format("/scr/nick_r.php?n=new{}&p=secret", i));
                ++(reply.ok() ? accepted : reply.status == 429 ? refused : failed);
            });
        }
    }
    EXPECT_EQ(accepted, kLimit);
    EXPECT_EQ(refused, kSignUps - kLimit);
    EXPECT_EQ(failed, 0);
    TestClient visitor(first.address());
    int accounts = 0;
    for (int i = 0; i < kSignUps; ++i)
        accounts += visitor.post(fmt::format("scr/find_nick.php?n=new{}", i)).body == "true";
    EXPECT_EQ(accounts, kLimit);
}

/// Twelve clients share three connections: a request that waits for one longer than the server allows is told to ask
/// again, and asks.
TEST(SharedDatabase, AServerKeepsNoMoreConnectionsToItThanItsSettingSays) {
    constexpr int kClients = 12, kAwards = 10, kConnections = 3;
    const std::string database = fresh_postgresql_database();
    const TempFolders folders;
    write_file(folders.documents / "server.json",
               fmt::format(R"({{"database_connections": {}, "sign_ups_per_hour": {}}})", kConnections, kClients));
    const ServerProcess server({"--data", folders.documents, "--database", database});
    std::atomic<int> failed = 0;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                TestClient client(server.address());
                const std::string nick = fmt::format("rider{}", i);
                client.sign_up(nick);
                for (int award = 0; award < kAwards; ++award)
                    failed += !client.post_until_served(fmt::format("/add_global_score.php?n={}&s=1", nick)).ok();
            });
        }
    }
    EXPECT_EQ(failed, 0);
    // The connections that it opened stay open for the next requests.
    EXPECT_THAT(postgresql_connections(database), testing::AllOf(testing::Ge(1), testing::Le(kConnections)));
}

/// Riders on both servers send times to one leaderboard, improving on some and not on others, and like levels,
/// all at once; then every rank and the list by likes are checked against a count of what was sent.
TEST_F(TwoServers, KeepEveryRankExactUnderWritesFromBoth) {
    constexpr int kRiders = 8, kRounds = 60;
    const std::vector<std::string> liked = {"Likeda", "Likedb", "Likedc"};
    TestClient author(first.address());
    author.sign_up("ann");
    for (const std::string& name : liked) author.publish(name);

    const auto nick = [](int rider) { return fmt::format("rider{}", rider); };
    // Distinct between riders, so that every rank is known; a rider's own repeat now and then.
    const auto time_of = [](int rider, int round) { return 10 + (rider * 37 + round * 11) % 97 * 0.5 + rider * 0.001; };
    // Level k is liked by the riders whose number k + 1 divides: 8, 4 and 3 likes.
    const auto likes = [](int rider, size_t level) { return rider % static_cast<int>(level + 1) == 0; };
    std::vector<TestClient> riders;
    for (int rider = 0; rider < kRiders; ++rider) {
        riders.emplace_back(rider % 2 == 0 ? first.address() : second.address()).sign_up(nick(rider));
    }
    std::mutex failures_mutex;
    std::vector<std::string> failures;
    const auto post = [&](int rider, const std::string& path) {
        const HttpReply reply = riders[rider].post(path);
        if (reply.ok()) return;
        const std::lock_guard lock(failures_mutex);
        failures.push_back(fmt::format("{}: {} {} {}", path, reply.status, reply.error, reply.body));
    };
    {
        std::vector<std::jthread> threads;
        for (int rider = 0; rider < kRiders; ++rider) {
            threads.emplace_back([&, rider] {
                for (int round = 0; round < kRounds; ++round) {
                    post(rider, fmt::format("/scr/add_time.php?l=Off-Road&n={}&t={}&b=game_rec", nick(rider),
                                            time_of(rider, round)));
                    const auto level = static_cast<size_t>(round);
                    if (level < liked.size() && likes(rider, level)) post(rider, "scr/add_likes.php?n=" + liked[level]);
                }
            });
        }
    }
    ASSERT_THAT(failures, testing::IsEmpty());

    std::vector<std::pair<double, std::string>> best;
    for (int rider = 0; rider < kRiders; ++rider) {
        double time = time_of(rider, 0);
        for (int round = 1; round < kRounds; ++round) time = std::min(time, time_of(rider, round));
        best.emplace_back(time, nick(rider));
    }
    std::sort(best.begin(), best.end());
    std::string expected_best = "[";
    for (const auto& [time, rider] : best)
        expected_best += fmt::format(R"({}["{}",{},"0"])", expected_best.size() > 1 ? "," : "", rider, time);
    for (const ServerProcess* server : {&first, &second}) {
        TestClient visitor(server->address());
        EXPECT_EQ(visitor.post("/scr/get_highscores.php?l=Off-Road&b=game_rec&s=ASC").body, expected_best + "]");
        for (size_t rank = 1; rank <= best.size(); ++rank) {
            const auto& [time, rider] = best[rank - 1];
            EXPECT_THAT(visitor.post("/scr/get_table.php?l=Off-Road&n=" + rider + "&b=game_rec&s=ASC").body,
                        testing::HasSubstr(fmt::format(R"(["{}",{},{},{},"0"])", rider, time, rank, kRiders)));
        }
        // The new levels are in every window too, whose sets a like changes only while they hold the level.
        for (const char* list : {"anytime", "today", "week", "month"}) {
            EXPECT_THAT(visitor.post(fmt::format("scr/get_lev_data_{}.php?t=levels&c=likes&n=DESC&s=0&l=3", list)).body,
                        testing::HasSubstr(R"(["Likeda","ann",1,8],["Likedb","ann",1,4],["Likedc","ann",1,3])"))
                << list;
        }
    }
}

}  // namespace
}  // namespace kestrane::test
