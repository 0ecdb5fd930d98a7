/*
 * Builds a request step by step as a URL without its base address, with headers, a body and flags
 * beside it. Path segments and parameter values are escaped as they are appended, while the fixed
 * path and parameter names go in unchanged. `build` then puts the base in front of a copy, so one
 * request can be built for several bases.
 */
#include "shell/server/request.h"

#include <fmt/format.h>

#include "platform/files/number_text.h"

namespace kestrane {
namespace {

// Less than a general encoder escapes: the server expects "=", "'" and "," as they are.
constexpr std::string_view kSpecialInValue = "&#%+";
// A segment also escapes the slashes and "?", which would otherwise start a new folder or the
// query.
constexpr std::string_view kSpecialInSegment = "&#%+/\\?";

std::string escape(std::string_view text, std::string_view special) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Works byte by byte, so a space becomes "%20" and the two UTF-8 bytes of "é" become
        // "%C3%A9".
        const bool is_plain = byte > ' ' && byte <= '~' && special.find(c) == std::string_view::npos;
        escaped += is_plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

Request::Request(HttpMethod method, std::string_view path) : request_{.method = method, .url = std::string(path)} {}

Request& Request::segment(std::string_view name) {
    // Escaping leaves dots alone, so these names have to be refused here. The mark is never
    // cleared, and `build` then gives nothing.
    if (name.empty() || name == "." || name == "..") spoilt_ = true;
    request_.url += escape(name, kSpecialInSegment);
    return *this;
}

Request& Request::param(std::string_view name, std::string_view value) {
    std::string& url = request_.url;
    const std::size_t question_mark = url.find('?');
    // "a.php" gains "?", "a.php?" gains nothing, and "a.php?n=x" gains "&".
    if (question_mark == std::string::npos) {
        url += '?';
    } else if (question_mark + 1 < url.size()) {
        url += '&';
    }
    url += fmt::format("{}={}", name, escape(value, kSpecialInValue));
    return *this;
}

Request& Request::param(std::string_view name, double value) {
    return param(name, format_number(value));
}

Request& Request::password(std::string_view name, std::string_view value) {
    request_.confidential = true;
    return param(name, value);
}

Request& Request::final_ampersand() {
    request_.url += '&';
    return *this;
}

Request& Request::headers(std::vector<HttpHeader> headers) {
    request_.headers = std::move(headers);
    // Lets an empty list count as a choice, so that `without_headers` keeps the shared ones out.
    own_headers_ = true;
    return *this;
}

Request& Request::body(std::string body) {
    request_.body = std::move(body);
    return *this;
}

Request& Request::resends(int count) {
    request_.resends = count;
    return *this;
}

std::optional<HttpRequest> Request::build(std::string_view base, const std::vector<HttpHeader>& shared_headers) const {
    if (spoilt_) return std::nullopt;
    HttpRequest request = request_;
    request.url.insert(0, base);
    if (!own_headers_) request.headers = shared_headers;
    return request;
}

}  // namespace kestrane
