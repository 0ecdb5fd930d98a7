// What really goes over the wire.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/files/settings.h"
#include "platform/net/network.h"
#include "platform/net/transport.h"
#include "tests/support/hostile_server.h"
#include "tests/support/silent_host.h"
#include "tests/support/stopwatch.h"
#include "tests/support/wall_clock.h"

namespace kestrane {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Listens on a free loopback port, notes each request's bytes and gives all the same reply.
class WireTap {
public:
    // The reply names no length, so the closing of the connection marks the end of its body. No
    // port is set, so the system picks a free one, which getsockname then reports.
    explicit WireTap(const std::string& reply_head) : reply_(reply_head + "\r\nConnection: close\r\n\r\nhello") {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        host_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
        listen(socket_, 4);
        // Started last, when the address and the reply it uses are ready. Peers are served one
        // after another until accept fails.
        thread_ = std::thread([this] {
            for (int peer = 0; (peer = accept(socket_, nullptr, nullptr)) >= 0; close(peer)) serve(peer);
        });
    }

    ~WireTap() {
        // Wakes the thread from accept, which then fails and ends its loop. The socket is closed
        // only after the join, so the thread never uses a closed descriptor.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    const std::string& host() const { return host_; }
    std::string url(std::string_view path) const { return fmt::format("http://{}{}", host_, path); }

    // Gives a copy, since the thread may add a request at the same time.
    std::vector<std::string> requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    static bool is_complete(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length: ";
        const std::size_t head_end = request.find("\r\n\r\n");
        const std::size_t length = request.find(kLength);
        if (head_end == std::string::npos) return false;
        // Without a Content-Length, find gives npos, the largest value, and the request ends with
        // its head. Otherwise the body must be there too: with the head's end at 60 and a length
        // of 5, that takes 60 + 4 + 5 = 69 bytes, the 4 being the blank line.
        return length > head_end ||
               request.size() >= head_end + 4 + std::stoul(request.substr(length + kLength.size()));
    }

    void serve(int peer) {
        std::string request;
        while (!is_complete(request)) {
            char bytes[65536];
            const ssize_t count = read(peer, bytes, sizeof bytes);
            // A peer that hangs up before its request is complete gets no reply and is not noted.
            if (count <= 0) return;
            request.append(bytes, count);
        }
        const std::lock_guard lock(mutex_);
        // Noted before the reply goes out, so a test that has heard the reply also finds the
        // request.
        requests_.push_back(request);
        // Without MSG_NOSIGNAL, a peer already gone would raise SIGPIPE and end the whole test
        // program.
        send(peer, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string reply_, host_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

class HttpTransportTest : public testing::Test {
protected:
    static constexpr int kMostFrames = 10;

    // Sends the request and polls until its reply is heard. A status of -1 stands for no reply yet
    // and is what comes back if ten frames bring none.
    HttpReply exchange(const HttpRequest& request) {
        HttpReply heard{.status = -1};
        network.send(owner, request, [&](const HttpReply& reply) { heard = reply; });
        // A resend goes out at a frame's poll, and is heard at a later one.
        for (int frame = 0; frame < kMostFrames && heard.status < 0; ++frame) {
            network.wait_until_idle();
            network.poll();
        }
        return heard;
    }

    Network network{Settings()};
    LifetimeOwner owner;
};

TEST_F(HttpTransportTest, SendsTheAddressAsGivenAndNoHeadersOfItsOwn) {
    WireTap tap("HTTP/1.1 200 OK");
    // Double slashes, a bare question mark and quotes are what a library might tidy up; here they
    // must arrive unchanged.
    for (const char* path : {"/game//scr/a.php?", "/game/a.php?n=b='c',d&"}) {
        EXPECT_EQ(exchange({.url = tap.url(path)}).body, "hello");
        // The whole request is compared, so a header added unasked, such as Accept or User-Agent,
        // would fail the test.
        EXPECT_EQ(tap.requests().back(), fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, tap.host()));
    }

    // Null bytes must not end the body early, and its size takes the tap many reads.
    const std::string body(2'000'000, '\0');
    EXPECT_TRUE(exchange({.method = HttpMethod::post, .url = tap.url("/up"), .body = body}).ok());
    const std::string head =
        fmt::format("POST /up HTTP/1.1\r\nHost: {}\r\nContent-Length: 2000000\r\n\r\n", tap.host());
    // Compared outside the matcher so that a failure prints 200 characters and not two million.
    EXPECT_TRUE(tap.requests().back() == head + body) << tap.requests().back().substr(0, 200);
}

TEST_F(HttpTransportTest, SendsGivenHeadersAndTheServersCookies) {
    WireTap tap("HTTP/1.1 404 Not Found\r\nSet-Cookie: session=abc; Path=/; HttpOnly");
    EXPECT_TRUE(exchange({.url = tap.url("/in")}).not_found());
    // The cookie came with a 404 and must be kept all the same.
    exchange({.method = HttpMethod::post, .url = tap.url("/x"), .headers = {{"Content-Type", "application/json"}}});

    EXPECT_THAT(tap.requests().at(0), Not(HasSubstr("Cookie")));
    EXPECT_THAT(tap.requests().at(1), HasSubstr("Cookie: session=abc\r\n"));
    EXPECT_THAT(tap.requests().at(1), HasSubstr("Content-Type: application/json\r\n"));
}

TEST_F(HttpTransportTest, APasswordFollowsNoRedirectToPlainHttp) {
    WireTap target("HTTP/1.1 200 OK");
    WireTap tap("HTTP/1.1 307 Moved\r\nLocation: " + target.url("/moved"));

    // The first server hears the request, but the redirect's target must not; the refusal is
    // reported as a transport error.
    EXPECT_TRUE(exchange({.url = tap.url("/?p=secret"), .confidential = true}).transport_error());
    EXPECT_THAT(target.requests(), testing::IsEmpty());
    // The same redirect is followed when the request is not confidential, so it was the flag that
    // stopped it.
    EXPECT_TRUE(exchange({.url = tap.url("/")}).ok());
}

TEST_F(HttpTransportTest, AClosedPortFailsProbesAndRequests) {
    std::string url;
    {
        // The tap lives only in this block. Afterwards its port is closed, and the same address
        // has to fail.
        WireTap tap("HTTP/1.1 200 OK");
        url = tap.url("/game/");
        EXPECT_TRUE(network.probe(url));
        // A probe takes a bare host and port as well as a full address.
        EXPECT_TRUE(network.probe(tap.host()));
    }
    EXPECT_FALSE(network.probe(url));
    EXPECT_FALSE(network.probe("not an address"));
    EXPECT_TRUE(exchange({.url = url}).transport_error());
    EXPECT_TRUE(exchange({.url = "file:///etc/hostname"}).transport_error());
}

TEST_F(HttpTransportTest, AProbeToASilentHostEndsUnconnectedTheMomentItIsStopped) {
    const test::SilentHost host;
    // The stop comes once straight away and once when the probe has been waiting for a while.
    for (const auto stop_after : {std::chrono::milliseconds(0), std::chrono::milliseconds(200)}) {
        std::stop_source stop;
        // Runs on a thread of its own, since the probe blocks while the test has to stop it.
        auto connected =
            std::async(std::launch::async, [&] { return network.probe(host.address(), stop.get_token()); });
        EXPECT_EQ(connected.wait_for(stop_after), std::future_status::timeout) << "The host holds the probe up.";
        const test::Stopwatch stopped;
        stop.request_stop();
        EXPECT_FALSE(connected.get());
        EXPECT_LT(stopped.elapsed(), test::in_this_build(std::chrono::milliseconds(50))) << "not the 3 s time-out";
    }
}

TEST_F(HttpTransportTest, AReplyThatTricklesStallsOrGrowsPastAnyTheGameCanUseFails) {
    using Reply = test::HostileServer::Reply;
    constexpr HttpLimits kShortDeadline{.deadline = 0.5};
    // The deadline far off, so that only the stall ends these.
    constexpr HttpLimits kShortStall{.slow_seconds = 1};
    struct Case {
        Reply reply;
        HttpLimits limits;
        std::string_view error;
    };
    // Each error text tells which limit struck: the endless and the declared reply must fail for
    // their size, before the half second is over.
    const Case cases[] = {
        {Reply::trickle, kShortDeadline, "Timeout"},
        {Reply::endless, kShortDeadline, "larger than any"},
        {Reply::declared, kShortDeadline, "larger than any"},
        {Reply::trickle, kShortStall, "Timeout"},
        {Reply::silent, kShortStall, "Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.reply) << " " << c.limits.deadline);
        const test::HostileServer server(c.reply);
        network.use_transport(make_http_transport("", c.limits));
        const auto started = std::chrono::steady_clock::now();
        const HttpReply reply = exchange({.url = server.address() + "lev/a"});
        EXPECT_TRUE(reply.transport_error());
        EXPECT_THAT(reply.error, HasSubstr(c.error));
        // What had arrived before the failure is not handed on as if it were a reply.
        EXPECT_TRUE(reply.body.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
}

TEST_F(HttpTransportTest, AWriteGoesOncePerAttemptWhenTheServerHangsUp) {
    using Reply = test::HostileServer::Reply;
    const test::HostileServer server({{.fragment = "get_table", .reply = Reply::page, .body = "[]"},
                                      {.fragment = "add_time", .reply = Reply::hang_up}});
    network.use_transport(make_http_transport(""));
    // Leaves a connection open, which the write would otherwise reuse.
    EXPECT_TRUE(exchange({.method = HttpMethod::post, .url = server.address() + "get_table.php?"}).ok());

    const HttpReply reply =
        exchange({.method = HttpMethod::post, .url = server.address() + "add_time.php?", .resends = 2});
    EXPECT_TRUE(reply.transport_error());
    // The first attempt and two resends make 3. A hidden retry on the connection left open would
    // add to that.
    EXPECT_EQ(server.paths("add_time").size(), 3U);
    EXPECT_EQ(server.paths("get_table").size(), 1U);
}

}  // namespace
}  // namespace kestrane
