#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/server/raw_client.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

constexpr std::int64_t kNow = TestServer::kStartTime;

TEST(ServerLimits, ASlowClientShutsOutNobodyElse) {
    TestServer server({.connections_per_address = 8, .request_seconds = 1});
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawClient>("127.0.0.2", server.port()));
        slow.back()->send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\n");
    }
    // Those beyond the cap of the slow address are closed at once, the others once their time is up.
    EXPECT_TRUE(slow.back()->receive(std::chrono::milliseconds(500)).empty());
    EXPECT_TRUE(slow.back()->closed());
    EXPECT_EQ(server.visitor().post("scr/get_died.php?").body, "0");

    const auto start = std::chrono::steady_clock::now();
    for (int trickle = 0; trickle < 10 && !slow.front()->closed(); ++trickle) {
        slow.front()->send("X-Slow: 1\r\n");
        slow.front()->receive(std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(slow.front()->closed());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST(ServerLimits, AnUnsignedBodyIsRefusedBeforeItIsRead) {
    TestServer server;
    server.player("ann");
    for (const std::string cookie : {"", "Cookie: kestrane_player=0123\r\n"}) {
        RawClient client("127.0.0.1", server.port());
        // The body follows without a wait, as from a client that sends it while it listens for an answer: the
        // server reads on past its answer for a while before it closes, so that the answer is not lost to a reset.
        client.send(fmt::format(
            "POST /game/new_img.php?n=Lake HTTP/1.1\r\nHost: x\r\n{}Content-Length: 3000000\r\n\r\n", cookie));
        for (int piece = 0; piece < 40; ++piece) {
            client.send(std::string(16 << 10, 'A'));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const std::string reply = client.receive(std::chrono::milliseconds(2000));
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 403")) << cookie << reply.substr(0, 40);
    }
}

TEST(ServerLimits, AwardsBeyondPlayAreRefused) {
    TestServer server;
    TestClient ann = server.player("ann");
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=3501").status, 400);
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=3500").body, "3500");
    EXPECT_EQ(ann.post("/scr/add_global_score.php?n=ann&s=3500").body, "7000");
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=3001").status, 429);
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=2000").body, "9000");
    server.set_time(kNow + 61);
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=3500").body, "12500");
    EXPECT_EQ(ann.post("scr/get_global_score.php?n=ann").body, "12500");
}

TEST(ServerLimits, ResultsAreTakenForKnownLeaderboardsOfTheirKindOnly) {
    TestServer server;
    TestClient ann = server.player("ann");
    ann.publish("Pondmere");
    const struct {
        std::string query;
        int time_status, score_status;
    } cases[] = {
        {"l=Loop&b=game_rec", 200, 400},
        {"l=Tutorial_1&b=game_rec", 200, 400},
        {"l=Super_jump&b=game_rec", 400, 200},
        {"l=Pondmere&b=game_rec_online", 200, 400},
        {"l=Start01&b=game_rec_online", 200, 400},
        {"l=Nowhere&b=game_rec", 404, 404},
        {"l=Pondmere&b=game_rec", 404, 404},
        {"l=Loop&b=game_rec_online", 404, 404},
        {"l=pondmere&b=game_rec_online", 404, 404},
    };
    for (const auto& [query, time_status, score_status] : cases) {
        EXPECT_EQ(ann.post("/scr/add_time.php?n=ann&t=12.5&" + query).status, time_status) << query;
        EXPECT_EQ(ann.post("/scr/add_score.php?n=ann&t=1e9&" + query).status, score_status) << query;
    }
    EXPECT_EQ(ann.post("/scr/get_highscores.php?l=Nowhere&b=game_rec&s=ASC").body, "[]");
    // The score refused on a board of times took no best time's place, nor the reverse.
    EXPECT_EQ(ann.post("/scr/get_highscores.php?l=Loop&b=game_rec&s=ASC").body, R"([["ann",12.5,"0"]])");
    EXPECT_EQ(ann.post("/scr/get_highscores.php?l=Super_jump&b=game_rec&s=DESC").body, R"([["ann",1000000000,"0"]])");
}

/// Each first result on a board adds a row for good: an account, or the new accounts of an address, could otherwise
/// add one on every level listed, again and again.
TEST(ServerLimits, FirstResultsOfAnAccountAndOfAnAddressAreLimitedForADay) {
    TestServer server({.first_results_per_day = 2, .first_results_per_address_per_day = 3});
    TestClient ann = server.player("ann"), bob = server.player("bob");
    const auto send = [](TestClient& player, const std::string& nick, const std::string& title, double time) {
        return player.post(fmt::format("/scr/add_time.php?l={}&n={}&t={}&b=game_rec", title, nick, time)).status;
    };
    EXPECT_EQ(send(ann, "ann", "Loop", 20), 200);
    EXPECT_EQ(send(ann, "ann", "Loop", 10), 200);  // the same board again
    EXPECT_EQ(send(ann, "ann", "Off-Road", 20), 200);
    EXPECT_EQ(send(ann, "ann", "Tutorial_1", 20), 429);
    EXPECT_EQ(send(bob, "bob", "Loop", 30), 200);
    EXPECT_EQ(send(bob, "bob", "Off-Road", 30), 429);  // the address's fourth
    EXPECT_EQ(ann.post("/scr/get_highscores.php?l=Tutorial_1&b=game_rec&s=ASC").body, "[]");

    server.set_time(TestServer::kStartTime + 24 * 3600);
    EXPECT_EQ(send(ann, "ann", "Tutorial_1", 20), 200);
    EXPECT_EQ(send(ann, "ann", "Loop", 5), 200);
}

TEST(ServerLimits, SignUpsFromOneAddressAreLimited) {
    TestServer server({.sign_ups_per_hour = 2});
    TestClient visitor = server.visitor();
    EXPECT_TRUE(visitor.post("/scr/nick_r.php?n=ann&p=secret").ok());
    EXPECT_TRUE(visitor.post("/scr/nick_r.php?n=bob&p=secret").ok());
    EXPECT_EQ(visitor.post("/scr/nick_r.php?n=cid&p=secret").status, 429);
    EXPECT_EQ(visitor.post("scr/find_nick.php?n=cid").body, "false");
    server.set_time(kNow + 3601);
    EXPECT_TRUE(visitor.post("/scr/nick_r.php?n=cid&p=secret").ok());
}

}  // namespace
}  // namespace kestrane::test
