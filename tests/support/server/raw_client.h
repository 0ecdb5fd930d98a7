// A raw connection from a loopback address of its choice, for what the game's HTTP layer would never send.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kestrane::test {

class RawClient {
public:
    /// With a receive buffer of that many bytes, or the system's own for 0.
    RawClient(const char* from, int port, int receive_buffer = 0);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool send(std::string_view text);
    /// What arrives within the time, up to the end of the connection.
    std::string receive(std::chrono::milliseconds within);
    /// Whether the server has ended the connection, looking without waiting.
    bool closed();

private:
    int socket_;
    bool connected_ = false, closed_ = false;
};

/// The value of the response's Set-Cookie header, up to its first ';', or empty.
std::string cookie_of(std::string_view response);

/// The cookie of a new sign-in of a player who has signed up, made over a raw connection; empty when it fails.
std::string sign_in_cookie(int port, std::string_view nick, std::string_view password);

}  // namespace kestrane::test
