/*
 * Judges a host by its text alone, with no name look-up.
 */
#include "platform/net/endpoint.h"

#include <arpa/inet.h>

namespace kestrane {
namespace {

constexpr unsigned kLoopbackNetwork = 127;

}  // namespace

bool Endpoint::is_loopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

}  // namespace kestrane
