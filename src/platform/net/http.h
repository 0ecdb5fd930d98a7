// An HTTP request and its reply, as plain data.
#pragma once

#include <string>
#include <vector>

namespace kestrane {

enum class HttpMethod { get, post };

struct HttpHeader {
    std::string name, value;

    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;                  ///< Goes out exactly as written.
    std::vector<HttpHeader> headers;  ///< With none, only what HTTP itself needs is sent.
    std::string body;
    /// Carries a password: travels only over HTTPS or to this machine.
    bool confidential = false;
    /// How often a transport error is answered by sending again before it is reported.
    int resends = 0;
};

struct HttpReply {
    int status = 0;  ///< 0 when no reply came.
    std::string body;
    std::string error;   ///< Why no reply came, or why a download was not saved. Never holds the address.
    bool unfit = false;  ///< A download whose body is not what its file must be, and so was not saved.

    bool transport_error() const { return status == 0; }
    bool not_found() const { return status == 404; }
    bool ok() const { return status >= 200 && status <= 299 && error.empty(); }
};

}  // namespace kestrane
