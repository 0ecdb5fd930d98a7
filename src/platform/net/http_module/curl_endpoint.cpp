/*
 * Splits an address into host, port and an https flag with libcurl's own URL parser; an address
 * that it refuses gives nothing.
 */
#include <curl/curl.h>

#include <memory>

#include "platform/net/http_module/curl_transport.h"

namespace kestrane {
namespace {

std::string part_of(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // CURLU_DEFAULT_PORT fills in the scheme's port when the address names none, such as 443 for
    // https.
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

}  // namespace

std::optional<Endpoint> curl_endpoint_of(const std::string& address) {
    // A bare "example.org:8080" gets a scheme first, and so counts as plain http.
    const std::string full = address.find("://") == std::string::npos ? "http://" + address : address;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, full.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const std::string port = part_of(url.get(), CURLUPART_PORT);
    if (port.empty()) return std::nullopt;
    return Endpoint{.host = part_of(url.get(), CURLUPART_HOST),
                    .port = std::stoi(port),
                    .secure = part_of(url.get(), CURLUPART_SCHEME) == "https"};
}

}  // namespace kestrane
