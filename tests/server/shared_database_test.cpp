// Servers that share one PostgreSQL database. These need PostgreSQL; without it they fail and say what is missing.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "level_file/level_file.h"
#include "platform/files/base64.h"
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

}  // namespace
}  // namespace kestrane::test
