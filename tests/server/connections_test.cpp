#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "server/http/open_files.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/test_server.h"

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

constexpr size_t kAlmostLargestBody = (3 << 20) - 1;

/// A Cookie header of a sign-in of a new player, made over a raw connection.
std::string cookie_header(const TestServer& server, const std::string& nick) {
    server.player(nick);
    return "Cookie: " + sign_in_cookie(server.port(), nick, kTestPassword) + "\r\n";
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

TEST(ServerConnections, ABodyOfUnclearLengthIsRefused) {
    TestServer server;
    const std::string plain = "hello", chunked = "5\r\nhello\r\n0\r\n\r\n";
    const struct {
        std::string headers;
        const std::string& body;
        int status;
    } cases[] = {
        {"Content-Length: 5\r\n", plain, 200},
        {"Transfer-Encoding: chunked\r\n", chunked, 200},
        {"Content-Length: 5\r\nContent-Length: 5\r\n", plain, 400},
        {"Content-Length: 5\r\nContent-Length: 7\r\n", plain, 400},
        {"Content-Length: 5, 5\r\n", plain, 400},
        {"Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", chunked, 400},
        {"transfer-encoding: chunked\r\nCONTENT-LENGTH: 5\r\n", chunked, 400},
    };
    for (const auto& [headers, body, status] : cases) {
        RawClient client("127.0.0.1", server.port());
        client.send(fmt::format("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n{}\r\n{}",
                                headers, body));
        const std::string reply = client.receive(2s);
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}", status))) << headers << reply.substr(0, 40);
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

/// Each body announces almost the largest size, sends a little of it and waits.
TEST(ServerConnections, BodiesInFlightAreBoundedForEachAccountAndInAll) {
    TestServer server({.body_mib_in_flight = 9, .body_mib_per_account = 6});
    const std::string ann = cookie_header(server, "ann"), eve = cookie_header(server, "eve");
    TestClient bob = server.player("bob");

    std::vector<std::unique_ptr<RawClient>> waiting;
    const auto status_of_body = [&](const std::string& cookie) {
        waiting.push_back(std::make_unique<RawClient>("127.0.0.1", server.port()));
        waiting.back()->send(
            fmt::format("POST /game/new_lev.php?n=Lake=ann=_1 HTTP/1.1\r\nHost: x\r\n{}"
                        "Content-Length: {}\r\n\r\nAAAA",
                        cookie, kAlmostLargestBody));
        return waiting.back()->receive(300ms).substr(0, 12);
    };
    EXPECT_EQ(status_of_body(ann), "");
    EXPECT_EQ(status_of_body(ann), "");
    EXPECT_EQ(status_of_body(ann), "HTTP/1.1 429");
    EXPECT_NO_THROW(bob.publish("Lake"));

    EXPECT_EQ(status_of_body(eve), "");
    EXPECT_EQ(status_of_body(eve), "HTTP/1.1 503");

    waiting.clear();  // what they held is given back as they close
    std::string status = "HTTP/1.1 503";
    for (int tries = 0; tries < 20 && status == "HTTP/1.1 503"; ++tries) status = status_of_body(eve);
    EXPECT_EQ(status, "");
}

}  // namespace
}  // namespace kestrane::test
