// The network module's three functions, over libcurl: see `HttpModule`.
#pragma once

#include <stop_token>

#include "platform/net/transport.h"

namespace kestrane {

std::unique_ptr<Transport> make_curl_transport(std::string ca_file, HttpLimits limits);
std::optional<Endpoint> curl_endpoint_of(const std::string& address);
bool curl_can_connect(const Endpoint& endpoint, double timeout, std::stop_token stop);

}  // namespace kestrane
