#include <fmt/format.h>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "platform/files/files.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

constexpr std::int64_t kNow = TestServer::kStartTime;

TEST(ServerCounters, ReportClockDeathsLevelsAndPresence) {
    TestServer server({.minimum_build = 26});
    TestClient ann = server.player("ann");
    TestClient bob = server.player("bob");
    EXPECT_EQ(ann.get("scr/get_ver.php?").body, fmt::format("[{},26]", kNow));
    EXPECT_EQ(ann.post("scr/get_mode_select.php").body, R"([["levels",3]])");

    EXPECT_EQ(ann.post("scr/get_died.php?").body, "0");
    ann.post("scr/add_died.php?");
    server.visitor().post("scr/add_died.php?");
    EXPECT_EQ(ann.post("scr/get_died.php?").body, "2");

    EXPECT_EQ(ann.post("scr/add_online.php?n=ann").body, "1");
    EXPECT_EQ(ann.post("scr/add_online.php?n=nobody").body, "1");
    // Only a player's own sign-in counts the player: not another's, nor none.
    EXPECT_EQ(ann.post("scr/add_online.php?n=bob").body, "1");
    EXPECT_EQ(server.visitor().post("scr/add_online.php?n=bob").body, "1");
    EXPECT_EQ(bob.post("scr/add_online.php?n=bob").body, "2");
    server.set_time(kNow + 360);
    EXPECT_EQ(bob.post("scr/add_online.php?n=bob").body, "1");
}

TEST(ServerAccounts, ANickBelongsToWhoeverRegisteredItFirst) {
    TestServer server({.starter_levels = 0});
    TestClient client = server.visitor();
    EXPECT_EQ(client.post("scr/find_nick.php?n=Ann").body, "false");
    EXPECT_TRUE(client.post("/scr/nick_r.php?n=Ann&p=first").ok());

    for (const std::string nick : {"Ann", "ANN", "Brenvik", "brenvik", "empty", "Empty"}) {
        EXPECT_EQ(client.post("scr/find_nick.php?n=" + nick).body, "true") << nick;
        EXPECT_EQ(client.post("/scr/nick_r.php?n=" + nick + "&p=second").status, 409) << nick;
        EXPECT_EQ(client.post("scr/find_nick_pass.php?n=" + nick + "&p=second").body, "false") << nick;
    }
    EXPECT_EQ(client.post("scr/find_nick_pass.php?n=ANN&p=first").body, "false");
    EXPECT_EQ(client.post("/add_global_score.php?n=Ann&s=1").status, 403);
    EXPECT_EQ(client.post("scr/find_nick_pass.php?n=Ann&p=first").body, "true");
    EXPECT_EQ(client.post("/add_global_score.php?n=Ann&s=1").body, "1");
}

TEST(ServerAccounts, OnlyAHashOfThePasswordIsStored) {
    TestServer server;
    server.player("ann", "Tangerine7");
    server.stop();
    const std::string stored = server.stored();
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(stored.find("Tangerine7"), std::string::npos);
}

TEST(ServerAccounts, GuessingIsSlowedDownWithA503) {
    TestServer server;
    server.player("ann");
    server.player("bob");
    TestClient client = server.visitor();
    const auto sign_in = [&](const std::string& nick, const std::string& password) {
        return client.post(fmt::format("scr/find_nick_pass.php?n={}&p={}", nick, password));
    };

    for (int i = 0; i < 5; ++i) EXPECT_EQ(sign_in("ann", "guess").body, "false");
    EXPECT_EQ(sign_in("ann", kTestPassword).status, 503);
    EXPECT_EQ(sign_in("bob", kTestPassword).body, "true");

    for (int i = 0; i < 25; ++i) sign_in(fmt::format("nick{}", i), "guess");
    EXPECT_EQ(sign_in("bob", kTestPassword).status, 503);

    server.set_time(kNow + 60);
    EXPECT_EQ(sign_in("ann", kTestPassword).body, "true");
}

TEST(ServerAccounts, GuessesSentAtOnceAreHeldToTheLimit) {
    constexpr int kGuesses = 50;
    TestServer server({.sign_ups_per_hour = kGuesses, .connections_per_address = 2 * kGuesses});
    for (int i = 0; i < kGuesses; ++i) {
        ASSERT_TRUE(server.visitor().post(fmt::format("/scr/nick_r.php?n=nick{}&p=secret", i)).ok());
    }
    std::atomic<int> wrong = 0, refused = 0;
    {
        std::latch ready(kGuesses);
        std::vector<std::jthread> guessers;
        for (int i = 0; i < kGuesses; ++i) {
            guessers.emplace_back([&, i] {
                TestClient client = server.visitor();
                ready.arrive_and_wait();
                const HttpReply reply = client.post(fmt::format("scr/find_nick_pass.php?n=nick{}&p=guess", i));
                if (reply.body == "false") ++wrong;
                if (reply.status == 503) ++refused;
            });
        }
    }
    EXPECT_LE(wrong, 30);
    EXPECT_EQ(wrong + refused, kGuesses);
}

TEST(ServerAccounts, AFloodOfOneAccountsSignInsIsCutOffWhileAnotherSignsIn) {
    TestServer server;
    server.player("ann");
    server.player("bob");
    const auto sign_in = [&](const std::string& nick) {
        return server.visitor().post(fmt::format("scr/find_nick_pass.php?n={}&p={}", nick, kTestPassword));
    };

    constexpr int kFlooders = 8, kEach = 8;
    std::atomic<int> accepted = 0, refused = 0;
    {
        std::vector<std::jthread> flood;
        for (int i = 0; i < kFlooders; ++i) {
            flood.emplace_back([&] {
                for (int j = 0; j < kEach; ++j) {
                    const HttpReply reply = sign_in("ann");
                    // Refused as a failed request: a "false" would make the game forget its saved account.
                    if (reply.status == 429 || reply.status == 503) ++refused;
                    if (reply.body == "true") ++accepted;
                }
            });
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(sign_in("bob").body, "true");
    }
    EXPECT_LE(accepted, 10);
    EXPECT_EQ(accepted + refused, kFlooders * kEach);
    server.set_time(kNow + 60);
    EXPECT_EQ(sign_in("ann").body, "true");
}

TEST(ServerAccounts, ASignInOutlivesARestartButExpires) {
    TestServer server;
    TestClient ann = server.player("ann");
    server.restart();
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=5").body, "5");
    server.set_time(kNow + 30 * 24 * 3600);
    EXPECT_EQ(ann.post("/add_global_score.php?n=ann&s=5").status, 403);
}

TEST(ServerExperience, AddsUpAndRanksPlayers) {
    TestServer server;
    TestClient ann = server.player("ann");
    TestClient bob = server.player("bob");
    ann.post("/scr/add_global_score.php?n=ann&s=20");
    ann.post("/scr/add_global_score.php?n=ann&s=170");
    EXPECT_EQ(bob.post("/add_global_score.php?n=bob&s=3500").body, "3500");
    EXPECT_EQ(server.visitor().post("scr/get_global_score.php?n=ann&").body, "190");
    EXPECT_EQ(ann.post("/get_highscores_score.php?").body, R"([["bob",3500],["ann",190]])");
}

TEST(ServerExperience, ALikeCountsOnceAndAllowsOneRewardForItsAuthor) {
    TestServer server;
    server.player("ann").publish("Hills");
    server.player("eve");
    TestClient bob = server.player("bob");

    bob.post("scr/add_likes.php?n=Hills");
    EXPECT_EQ(bob.post("/scr/add_global_score.php?n=eve&s=20").status, 403);
    EXPECT_EQ(bob.post("/scr/add_global_score.php?n=ann&s=21").status, 403);
    EXPECT_TRUE(bob.post("/scr/add_global_score.php?n=ann&s=20").ok());
    bob.post("scr/add_likes.php?n=Hills");
    EXPECT_EQ(bob.post("/scr/add_global_score.php?n=ann&s=20").status, 403);

    EXPECT_EQ(bob.post("scr/get_global_score.php?n=ann&").body, "20");
    EXPECT_EQ(bob.post("scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=1").body, R"([4,["Hills","ann",1,1],"0"])");
}

TEST(ServerExperience, ARewardMayOvertakeItsLike) {
    TestServer server;
    TestClient first = server.player("bob");
    TestClient second = server.visitor();
    second.post("scr/find_nick_pass.php?n=bob&p=" + kTestPassword);

    const std::jthread late_like([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        second.post("scr/add_likes.php?n=Start01");
    });
    EXPECT_EQ(first.post("/scr/add_global_score.php?n=Brenvik&s=20").body, "20");
}

}  // namespace
}  // namespace kestrane::test
