#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/files/base64.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr std::int64_t kNow = TestServer::kStartTime;

TEST(ServerRecords, KeepTheBestTimeAndAnswerWithThePreviousRank) {
    TestServer server;
    TestClient ann = server.player("ann");
    TestClient bob = server.player("bob");
    const auto best = [&](const std::string& table) {
        return ann.post("/scr/get_highscores.php?l=Off-Road&b=" + table + "&s=ASC").body;
    };

    EXPECT_EQ(bob.post("/scr/add_time.php?l=Off-Road&n=bob&t=12.3&b=game_rec").body, "0");
    EXPECT_EQ(ann.post("/scr/add_time.php?l=Off-Road&n=ann&t=9.125&b=game_rec").body, "0");
    EXPECT_EQ(bob.post("/scr/add_time.php?l=Off-Road&n=bob&t=50&b=game_rec").body, "2");
    EXPECT_EQ(best("game_rec"), R"([["ann",9.125,"0"],["bob",12.3,"0"]])");
    EXPECT_EQ(best("game_rec_online"), "[]");

    // Equalling a time does not take the place.
    EXPECT_EQ(bob.post("/scr/add_time.php?l=Off-Road&n=bob&t=9.125&b=game_rec").body, "2");
    EXPECT_EQ(best("game_rec"), R"([["ann",9.125,"0"],["bob",9.125,"0"]])");
    server.restart();
    EXPECT_EQ(best("game_rec"), R"([["ann",9.125,"0"],["bob",9.125,"0"]])");

    // Leaving a time that another shares leaves the other's in its place, and then the last one goes.
    EXPECT_EQ(ann.post("/scr/add_time.php?l=Off-Road&n=ann&t=8&b=game_rec").body, "1");
    EXPECT_EQ(bob.post("/scr/get_table.php?l=Off-Road&n=bob&b=game_rec&s=ASC").body,
              R"([["ann",8,1,2,"0"],["bob",9.125,2,2,"0"]])");
    EXPECT_EQ(bob.post("/scr/add_time.php?l=Off-Road&n=bob&t=7.5&b=game_rec").body, "2");
    EXPECT_EQ(ann.post("/scr/get_table.php?l=Off-Road&n=ann&b=game_rec&s=ASC").body,
              R"([["bob",7.5,1,2,"0"],["ann",8,2,2,"0"]])");
}

/// Sends the results all at once, each on a connection of its own, and counts the answers by the rank before.
std::map<std::string, int> send_at_once(const TestServer& server, const std::string& cookie,
                                        const std::vector<std::string>& paths) {
    std::vector<std::unique_ptr<RawClient>> senders;
    for (size_t i = 0; i < paths.size(); ++i)
        senders.push_back(std::make_unique<RawClient>("127.0.0.1", server.port()));
    for (size_t i = 0; i < paths.size(); ++i) {
        senders[i]->send(
            fmt::format("POST /game/{} HTTP/1.1\r\nHost: x\r\nCookie: {}\r\nConnection: close\r\n"
                        "Content-Length: 0\r\n\r\n",
                        paths[i], cookie));
    }
    std::map<std::string, int> answers;
    for (const auto& sender : senders) {
        const std::string reply = sender->receive(std::chrono::seconds(10));
        ++answers[reply.starts_with("HTTP/1.1 200") ? reply.substr(reply.find("\r\n\r\n") + 4) : reply];
    }
    return answers;
}

TEST(ServerRecords, OfOnePlayersFirstResultsSentAtOnceOneIsTheFirst) {
    constexpr int kResults = 60;
    TestServer server({.connections_per_address = kResults + 1});
    // A few players in turn, each with a burst of results that improve one on another, the first on a new board.
    for (const std::string nick : {"ann", "bob", "cid", "dan", "eve"}) {
        server.player(nick);
        const std::string cookie = sign_in_cookie(server.port(), nick, kTestPassword);
        std::vector<std::string> paths;
        for (int i = 0; i < kResults; ++i) {
            paths.push_back(fmt::format("scr/add_time.php?l=Off-Road&n={}&t={}&b=game_rec", nick, 50 - i * 0.5));
        }
        const auto answers = send_at_once(server, cookie, paths);
        EXPECT_EQ(answers.at("0"), 1) << nick;
        EXPECT_EQ(answers.size(), 2u) << nick << ": each of the others answers the one rank that the player had; "
                                      << testing::PrintToString(answers);
    }
}

TEST(ServerRecords, HigherTrickScoresAreBetter) {
    TestServer server;
    TestClient ann = server.player("ann");
    server.player("bob").post("/scr/add_score.php?l=Super_jump&n=bob&t=2000&b=game_rec");
    ann.post("/scr/add_score.php?l=Super_jump&n=ann&t=1500&b=game_rec");
    EXPECT_EQ(ann.post("/scr/add_score.php?l=Super_jump&n=ann&t=1000000&b=game_rec").body, "2");
    EXPECT_EQ(ann.post("/scr/add_score.php?l=Super_jump&n=ann&t=10&b=game_rec").body, "1");
    EXPECT_EQ(ann.post("/scr/get_table.php?l=Super_jump&n=ann&b=game_rec&s=DESC").body,
              R"([["ann",1000000,1,2,"0"],["bob",2000,2,2,"0"]])");
}

TEST(ServerRecords, TheRankTableIsFiveRowsAroundThePlayer) {
    TestServer server({.sign_ups_per_hour = 100});
    for (int i = 1; i <= 17; ++i) {
        const std::string nick = fmt::format("nick{}", i);
        server.player(nick).post(fmt::format("/scr/add_time.php?l=Loop&n={}&t={}&b=game_rec", nick, i));
    }
    TestClient client = server.visitor();
    for (const auto& [rank, first] : {std::pair(1, 1), {3, 1}, {4, 2}, {15, 13}, {17, 13}}) {
        const std::string rows =
            client.post(fmt::format("/scr/get_table.php?l=Loop&n=nick{}&b=game_rec&s=ASC", rank)).body;
        EXPECT_THAT(rows, StartsWith(fmt::format(R"([["nick{0}",{0},{0},17,"0"])", first))) << rank;
        EXPECT_THAT(rows, EndsWith(fmt::format(R"(["nick{0}",{0},{0},17,"0"]])", first + 4))) << rank;
    }
    EXPECT_EQ(client.post("/scr/get_table.php?l=Loop&n=empty&b=game_rec&s=ASC").body, "[]");
    EXPECT_THAT(client.post("/scr/get_highscores.php?l=Loop&b=game_rec&s=ASC").body, EndsWith(R"(["nick15",15,"0"]])"));
}

TEST(ServerRace, KeepsTheRoundsTimesAndTheGhostOfEachBest) {
    TestServer server;
    TestClient ann = server.player("ann");
    const auto ghost = [](int x) { return fmt::format(R"({{"n":"ann","v":1,"0":["{}","2"]}}      )", x); };
    const auto finish = [&](int seconds) {
        return ann.post(fmt::format("/add_time_online.php?n=ann&t={}&p=1", seconds), base64_encode(ghost(seconds)))
            .body;
    };
    EXPECT_EQ(ann.get("/sh/ann?f=1").status, 404);

    EXPECT_EQ(finish(20), "0");
    EXPECT_EQ(finish(30), "1");
    server.set_time(kNow + 179);
    EXPECT_EQ(ann.get("/sh/ann?f=1").body, ghost(20));
    EXPECT_EQ(ann.post("scr/get_onlinebest.php?t=onlinebest=").body, "1");
    for (const std::string suffix : {"", "_online"}) {
        EXPECT_EQ(ann.post("/scr/get_table" + suffix + ".php?l=onlinebest=&n=ann&b=game_levels&s=ASC").body,
                  R"([["ann",20,1,1,"0"]])");
        EXPECT_EQ(ann.post("/scr/get_highscores" + suffix + ".php?l=onlinebest=&b=game_levels&s=ASC").body,
                  R"([["ann",20,"0"]])");
    }

    server.set_time(kNow + 180);
    EXPECT_EQ(ann.post("scr/get_onlinebest.php?t=onlinebest=").body, "0");
    EXPECT_EQ(finish(40), "0");
    EXPECT_EQ(ann.get("/sh/ann?f=2").body, ghost(40));
}

TEST(ServerRace, TheNextLevelIsKnownAheadAndDiffersFromTheLast) {
    TestServer server({.starter_levels = 2});
    TestClient ann = server.player("ann");
    Level tricks = flat_level();
    tricks.mode = LevelMode::trick;
    ann.publish("Tricks", tricks);
    ann.post("scr/add_likes.php?n=Tricks");
    const auto row_at = [&](std::int64_t time, const std::string& path) {
        server.set_time(time);
        const std::string reply = ann.post(path).body;
        return reply.substr(reply.find(',') + 1);
    };

    for (std::int64_t start = kNow; start < kNow + 10 * 180; start += 180) {
        const std::string current = row_at(start + 100, "scr/get_online_level.php?");
        const std::string next = row_at(start + 177, "get_online_level_next.php?");
        EXPECT_THAT(next, StartsWith(R"(["Start0)"));
        EXPECT_NE(next, current);
        EXPECT_EQ(row_at(start + 179, "scr/get_online_level.php?"), current);
        EXPECT_EQ(row_at(start + 185, "get_online_level_next.php?"), next);
        EXPECT_EQ(row_at(start + 185, "scr/get_online_level.php?"), next);
    }
    server.set_time(kNow + 31 * 60 + 5);
    EXPECT_THAT(ann.post("scr/get_online_level.php?").body, StartsWith(R"(["12:31:05",[)"));
}

TEST(ServerRace, ARemovedLevelIsReplaced) {
    TestServer server({.starter_levels = 0});
    TestClient ann = server.player("ann");
    EXPECT_EQ(ann.post("scr/get_online_level.php?").status, 404);
    ann.publish("Old");
    EXPECT_EQ(ann.post("scr/get_online_level.php?").body, R"(["12:00:00",["Old","ann",1,0]])");
    ann.publish("New");
    ann.post("/scr/del_lev_name.php?f=Old&t=levels");
    EXPECT_EQ(ann.post("scr/get_online_level.php?").body, R"(["12:00:00",["New","ann",1,0]])");
}

}  // namespace
}  // namespace kestrane::test
