#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "server/http/body_budget.h"
#include "server/http/open_files.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/test_server.h"
#include "tests/support/wall_clock.h"

namespace kestrane::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// 127.0.0.2 to 127.0.0.201, with 25 connections each, under the cap of 32 for one address.
constexpr int kSlowAddresses = 200;
constexpr int kConnectionsPerAddress = 25;
constexpr auto kTrickleEvery = 500ms;
/// Well inside the 10 s that a header may take, so that the slow connections are all still there at the end.
constexpr auto kPlayerTime = 5s;
constexpr std::string_view kList = "scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30";

std::vector<std::unique_ptr<RawClient>> open_tricklers(int port) {
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int address = 2; address < kSlowAddresses + 2; ++address) {
        const std::string from = fmt::format("127.0.0.{}", address);
        for (int i = 0; i < kConnectionsPerAddress; ++i) {
            tricklers.push_back(std::make_unique<RawClient>(from.c_str(), port));
            tricklers.back()->send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\n");
        }
    }
    return tricklers;
}

/// Each slow connection sends a byte of its header now and then, while a player on 127.0.0.1 asks for a list again
/// and again. The p99 of the player's requests is printed, not checked.
TEST(ServerConnections, APlayerIsServedBesideFiveThousandTricklingConnections) {
    backend::raise_open_files_limit();  // for the test's own ends of the connections
    TestServer server;
    std::vector<std::unique_ptr<RawClient>> tricklers = open_tricklers(server.port());

    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            for (const auto& trickler : tricklers) trickler->send("X");
            std::this_thread::sleep_for(kTrickleEvery);
        }
    });
    TestClient player = server.visitor();
    std::vector<double> milliseconds;
    int failed = 0;
    for (const auto end = Clock::now() + kPlayerTime; Clock::now() < end;) {
        const auto start = Clock::now();
        failed += player.post(std::string(kList)).ok() ? 0 : 1;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(10ms);
    }
    done = true;
    trickle.join();

    EXPECT_EQ(failed, 0) << "of " << milliseconds.size();
    const auto held = std::count_if(tricklers.begin(), tricklers.end(), [](const auto& t) { return !t->closed(); });
    EXPECT_EQ(held, static_cast<long>(tricklers.size()));
    std::sort(milliseconds.begin(), milliseconds.end());
    fmt::print("{} requests beside {} slow connections, p99 {:.1f} ms\n", milliseconds.size(), tricklers.size(),
               milliseconds[milliseconds.size() * 99 / 100]);
}

/// 5 % more connections than the server holds, from 25 on each of many addresses, open and send nothing. At the
/// limit each new one makes room by closing the one that has waited longest, so the last are held; so is a new
/// player, at once. The limit is set lower than the 10,000 of a real server, for the test's own open files.
TEST(ServerConnections, AFullHouseMakesRoomForANewPlayer) {
    constexpr int kLimit = 2000, kAddresses = kLimit * 21 / 20 / kConnectionsPerAddress;
    backend::raise_open_files_limit();
    TestServer server({.connections = kLimit});
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int address = 2; address < kAddresses + 2; ++address) {
        const std::string from = fmt::format("127.0.0.{}", address);
        for (int i = 0; i < kConnectionsPerAddress; ++i)
            idle.push_back(std::make_unique<RawClient>(from.c_str(), server.port()));
    }
    std::this_thread::sleep_for(300ms);  // for the server to have taken them all
    const auto start = Clock::now();
    EXPECT_EQ(server.visitor().post("scr/get_died.php?").body, "0");
    EXPECT_LT(Clock::now() - start, in_this_build(1s));
    const auto closed = std::count_if(idle.begin(), idle.end(), [](const auto& c) { return c->closed(); });
    EXPECT_GE(closed, kAddresses * kConnectionsPerAddress - kLimit);
    EXPECT_FALSE(idle.back()->closed());
}

/// When every connection at the limit has a request under way, none makes room, and a new one is closed at once.
TEST(ServerConnections, AFullHouseOfRequestsUnderWayRefusesANewOneAtOnce) {
    TestServer server({.connections = 8});
    std::vector<std::unique_ptr<RawClient>> asking;
    for (int address = 2; address < 10; ++address) {
        asking.push_back(std::make_unique<RawClient>(fmt::format("127.0.0.{}", address).c_str(), server.port()));
        asking.back()->send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\n");
    }
    std::this_thread::sleep_for(100ms);
    RawClient refused("127.0.0.10", server.port());
    EXPECT_EQ(refused.receive(1s), "");
    EXPECT_TRUE(refused.closed());
    for (const auto& client : asking) EXPECT_FALSE(client->closed());
}

/// The game's HTTP layer opens a new connection for each POST and keeps a few of those it has used, idle, as
/// libcurl does; so a busy player soon holds its address's share. One of them then makes way for the new one, whose
/// request would otherwise be lost, with one slot of the share to take turns in; a connection in the middle of a
/// request, or yet to send its first, is never closed before its answer.
TEST(ServerConnections, AnIdleConnectionMakesWayForANewOneFromItsAddress) {
    TestServer server({.connections_per_address = 3});
    RawClient begun("127.0.0.1", server.port()), unused("127.0.0.1", server.port());
    begun.send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\n");
    TestClient player = server.visitor();
    for (int request = 0; request < 8; ++request) {
        const HttpReply reply = player.post("scr/get_died.php?");
        EXPECT_EQ(reply.body, "0") << request << ": " << reply.error;
    }

    begun.send("Connection: close\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(begun.receive(2s).starts_with("HTTP/1.1 200"));
    unused.send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(unused.receive(2s).starts_with("HTTP/1.1 200"));
}

/// A Cookie header of a sign-in of a new player, made over a raw connection.
std::string cookie_header(const TestServer& server, const std::string& nick) {
    server.player(nick);
    return "Cookie: " + sign_in_cookie(server.port(), nick, kTestPassword) + "\r\n";
}

/// Rewards of likes that never come, asked for again and again by one account from 12 addresses, each within its
/// share of the connections: a reward waits for its like on a worker, and so many waiting took every worker, so that
/// a player's list waited about a second behind them.
TEST(ServerConnections, RewardsWaitingForTheirLikesLeaveTheWorkersToOthers) {
    constexpr int kAddresses = 12, kConnections = 30;
    backend::raise_open_files_limit();
    TestServer server({.sign_ups_per_hour = 100});
    server.player("bob");
    const std::string request = "POST /game/scr/add_global_score.php?n=bob&s=20 HTTP/1.1\r\nHost: x\r\n" +
                                cookie_header(server, "eve") + "Connection: close\r\nContent-Length: 0\r\n\r\n";
    std::atomic<bool> done = false;
    std::vector<std::jthread> askers;
    for (int address = 2; address < kAddresses + 2; ++address) {
        for (int i = 0; i < kConnections; ++i) {
            askers.emplace_back([&, from = fmt::format("127.0.0.{}", address)] {
                while (!done) {
                    RawClient asker(from.c_str(), server.port());
                    asker.send(request);
                    asker.receive(5s);
                }
            });
        }
    }
    std::this_thread::sleep_for(500ms);
    TestClient player = server.visitor();
    Clock::duration slowest{};
    for (const auto end = Clock::now() + 2s; Clock::now() < end;) {
        const auto start = Clock::now();
        EXPECT_TRUE(player.post(std::string(kList)).ok());
        slowest = std::max(slowest, Clock::now() - start);
    }
    done = true;
    EXPECT_LT(slowest, 500ms);
}

TEST(ServerConnections, OneConnectionCarriesRequestAfterRequest) {
    TestServer server;
    RawClient client("127.0.0.1", server.port());
    for (const std::string body : {"", "hello", ""}) {
        client.send(fmt::format("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}",
                                body.size(), body));
        EXPECT_TRUE(client.receive(300ms).starts_with("HTTP/1.1 200")) << body;
        EXPECT_FALSE(client.closed()) << body;
    }
}

/// Each request gets one answer; one whose framing is in doubt is refused, and its connection closed, since what
/// follows on it could be read as a body or as a request of its own. A length that is no number the library refuses
/// before the server sees the head, and its own answer would come with its head twice.
TEST(ServerConnections, RequestsAreFramedOneWayOnly) {
    TestServer server;
    const std::string plain = "hello", chunked = "5\r\nhello\r\n0\r\n\r\n";
    const struct {
        std::string headers;
        const std::string& body;
        int status;
    } cases[] = {
        {"Host: x\r\nContent-Length: 5\r\nConnection: close\r\n", plain, 200},
        {"Host: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n", chunked, 200},
        {"Host: x\r\nContent-Length: 5\r\nContent-Length: 5\r\n", plain, 400},
        {"Host: x\r\nContent-Length: 5\r\nContent-Length: 7\r\n", plain, 400},
        {"Host: x\r\nContent-Length: 5, 5\r\n", plain, 400},
        {"Host: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n", chunked, 400},
        {"Host: x\r\ntransfer-encoding: chunked\r\nCONTENT-LENGTH: 5\r\n", chunked, 400},
        {"Host: x\r\nContent-Length: 1a\r\n", plain, 400},
        {"Host: x\r\nContent-Length: -1\r\n", plain, 400},
        {"Host: x\r\nContent-Length: +0\r\n", plain, 400},
        {"Host: x\r\nContent-Length: 0x0\r\n", plain, 400},
        {"Host: x\r\nContent-Length: 0, 0\r\n", plain, 400},
        {"Host: x\r\nContent-Length: \r\n", plain, 400},
        {"Host: x\r\nContent-Length: 99999999999999999999999\r\n", plain, 413},
        {"Host: x\r\nTransfer-Encoding : chunked\r\n", chunked, 400},
        {"Host: x\r\nContent-Length : 5\r\n", plain, 400},
        {"Content-Length: 5\r\n", plain, 400},
        {"Host: x\r\nHost: y\r\nContent-Length: 5\r\n", plain, 400},
        {"Host: x\r\nTransfer-Encoding: gzip\r\n", plain, 501},
        {"Host: x\r\nTransfer-Encoding: gzip, chunked\r\n", chunked, 501},
    };
    for (const auto& [headers, body, status] : cases) {
        RawClient client("127.0.0.1", server.port());
        client.send(fmt::format("POST /game/scr/get_died.php HTTP/1.1\r\n{}\r\n{}", headers, body));
        const std::string reply = client.receive(2s);
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}", status))) << headers << reply.substr(0, 40);
        size_t answers = 0;
        for (size_t at = reply.find("HTTP/1."); at != std::string::npos; at = reply.find("HTTP/1.", at + 1)) ++answers;
        EXPECT_EQ(answers, 1U) << headers << reply;
        EXPECT_TRUE(client.closed()) << headers;
    }
}

TEST(ServerConnections, ABodyBelowTheLowestRateIsCut) {
    TestServer server({.header_seconds = 1, .lowest_body_rate = 1000});
    constexpr size_t kBody = 3000;
    // A piece every 250 ms: 200 and 2000 bytes a second.
    for (const auto& [piece, cut] : {std::pair{50, true}, std::pair{500, false}}) {
        RawClient client("127.0.0.1", server.port());
        client.send(
            fmt::format("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                        "Content-Length: {}\r\n\r\n",
                        kBody));
        const auto start = std::chrono::steady_clock::now();
        for (size_t sent = 0; sent < kBody && !client.closed(); sent += piece) {
            client.send(std::string(piece, 'A'));
            std::this_thread::sleep_for(250ms);
        }
        const std::string reply = client.receive(1s);
        EXPECT_EQ(reply.starts_with("HTTP/1.1 200"), !cut) << piece << reply.substr(0, 40);
        if (cut) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);  // of the 15 s that it would take
        }
    }
}

TEST(ServerBodyBudget, AnAccountHoldsItsShareAndAllOfThemTheWhole) {
    constexpr size_t kMebibyte = 1 << 20;
    backend::BodyBudget budget(64 * kMebibyte, 8 * kMebibyte);
    using Status = backend::Status;
    const auto reserve = [&](const std::string& account, size_t mebibytes) {
        return budget.reserve(account, mebibytes * kMebibyte).value_or(Status::ok);
    };
    // Below half of the whole, an account holds its own limit.
    EXPECT_EQ(reserve("ann", 8), Status::ok);
    EXPECT_EQ(reserve("ann", 1), Status::too_many);
    for (const std::string account : {"bob", "cid"}) EXPECT_EQ(reserve(account, 8), Status::ok);
    EXPECT_EQ(reserve("dan", 7), Status::ok);
    EXPECT_EQ(reserve("eve", 1), Status::ok);  // 31 MiB held before it

    // Beyond, a 32nd of the whole.
    EXPECT_EQ(reserve("eve", 2), Status::too_many);
    for (int account = 0; account < 16; ++account) {
        EXPECT_EQ(reserve(fmt::format("fan{}", account), 2), Status::ok) << account;
    }
    EXPECT_EQ(reserve("eve", 1), Status::unavailable);  // 65 of 64
    budget.release("fan0", 2 * kMebibyte);
    EXPECT_EQ(reserve("eve", 1), Status::ok);
    for (const std::string account : {"ann", "bob", "cid"}) budget.release(account, 8 * kMebibyte);
    EXPECT_EQ(reserve("ann", 8), Status::too_many);  // 39 MiB held before it
    budget.release("dan", 7 * kMebibyte);
    budget.release("eve", 2 * kMebibyte);
    EXPECT_EQ(reserve("ann", 8), Status::ok);  // 30
}

/// Sixteen accounts, each on an address of its own, open eight connections each that announce a body of 1 MiB and
/// send none of it. They hold half of the bodies' budget at most, and a player of another account still publishes
/// a level of 2 MiB, whose Base64 is a body of 2.7 MiB. Those refused hear so at once.
TEST(ServerConnections, StalledBodiesOfSixteenAccountsLeaveRoomForAnother) {
    TestServer server({.sign_ups_per_hour = 100});
    TestClient bob = server.player("bob");
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (int account = 0; account < 16; ++account) {
        const std::string cookie = cookie_header(server, fmt::format("nick{}", account));
        const std::string from = fmt::format("127.0.0.{}", account + 2);
        for (int i = 0; i < 8; ++i) {
            stalled.push_back(std::make_unique<RawClient>(from.c_str(), server.port()));
            stalled.back()->send(fmt::format(
                "POST /game/new_lev.php?n=Lake=nick{}=_1 HTTP/1.1\r\nHost: x\r\n{}Content-Length: 1048576\r\n\r\n",
                account, cookie));
        }
    }
    int refused = 0;
    for (const auto& client : stalled) {
        const std::string reply = client->receive(std::chrono::milliseconds(20));
        EXPECT_TRUE(reply.empty() || reply.starts_with("HTTP/1.1 429")) << reply.substr(0, 40);
        refused += reply.empty() ? 0 : 1;
    }
    EXPECT_GE(refused, 32);  // each of the last eight accounts holds 4 MiB at most
    EXPECT_NO_THROW(bob.publish("Heavy", almost_largest_level()));
}

}  // namespace
}  // namespace kestrane::test
