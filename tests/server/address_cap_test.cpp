#include "server/http/address_cap.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>

namespace kestrane::backend {
namespace {

/// Both ends of a loopback connection, the server's having received a few bytes, as a TLS handshake brings.
struct Pair {
    int client = -1, server = -1;
    ~Pair() {
        close(client);
        close(server);
    }
};

sockaddr_in loopback(const char* address, in_port_t port = 0) {
    sockaddr_in where{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address, &where.sin_addr);
    return where;
}

void connect_with_bytes(int listener, Pair& pair) {
    sockaddr_in where{};
    socklen_t size = sizeof where;
    getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
    pair.client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(pair.client, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    pair.server = accept(listener, nullptr, nullptr);
    ASSERT_GE(pair.server, 0);
    ASSERT_EQ(write(pair.client, "hello", 5), 5);
    std::array<char, 8> read_back{};
    ASSERT_EQ(read(pair.server, read_back.data(), read_back.size()), 5);  // read, as the handshake's bytes are
}

/// Over TLS a connection has always received bytes before its first request: that it has begun none is what makes
/// it one that a full house may close.
TEST(ServerAddressCap, OverTlsAFullHouseClosesAConnectionThatHasBegunNoRequest) {
    for (const bool encrypted : {true, false}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in any = loopback("127.0.0.1");
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
        ASSERT_EQ(listen(listener, 8), 0);
        Pair quiet, asking;
        connect_with_bytes(listener, quiet);
        connect_with_bytes(listener, asking);

        AddressCap cap(8, 2, encrypted);
        const sockaddr_in first = loopback("127.0.0.2"), second = loopback("127.0.0.3"), third = loopback("127.0.0.4");
        ASSERT_TRUE(cap.admit(reinterpret_cast<const sockaddr*>(&first)));
        cap.started(&quiet, reinterpret_cast<const sockaddr*>(&first), quiet.server);
        ASSERT_TRUE(cap.admit(reinterpret_cast<const sockaddr*>(&second)));
        cap.started(&asking, reinterpret_cast<const sockaddr*>(&second), asking.server);
        cap.began(&asking);

        // Plain, the bytes are the start of a request, and nobody makes room.
        EXPECT_EQ(cap.admit(reinterpret_cast<const sockaddr*>(&third)), encrypted);
        std::array<char, 8> left{};
        EXPECT_EQ(recv(quiet.client, left.data(), left.size(), MSG_DONTWAIT) == 0, encrypted) << "closed for it";
        close(listener);
    }
}

}  // namespace
}  // namespace kestrane::backend
