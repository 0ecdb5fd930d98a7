// Builds a request to the game server. Paths go out as written; values are escaped, so none can change the address.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"

namespace kestrane {

/// `Request::post("scr/add_online.php?").param("n", nick)`
class Request {
public:
    /// `path` is a fixed text that follows the base address, with its "?" if it has one.
    static Request post(std::string_view path) { return {HttpMethod::post, path}; }
    static Request get(std::string_view path) { return {HttpMethod::get, path}; }

    /// Appends one segment to the path. An empty one, "." and ".." spoil the request.
    Request& segment(std::string_view name);
    Request& param(std::string_view name, std::string_view value);
    Request& param(std::string_view name, double value);
    /// A parameter that makes the request confidential.
    Request& password(std::string_view name, std::string_view value);
    /// Ends the query with a bare "&".
    Request& final_ampersand();

    /// In place of the shared headers.
    Request& headers(std::vector<HttpHeader> headers);
    Request& without_headers() { return headers({}); }
    Request& body(std::string body);
    /// How often to try again after a transport error before the handler hears of it.
    Request& resends(int count);

    /// Nothing when the request is spoilt.
    std::optional<HttpRequest> build(std::string_view base, const std::vector<HttpHeader>& shared_headers) const;

private:
    Request(HttpMethod method, std::string_view path);

    HttpRequest request_;  ///< Its address still lacks the base.
    bool own_headers_ = false;
    bool spoilt_ = false;
};

}  // namespace kestrane
