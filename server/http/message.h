// An HTTP request and its response, as plain data.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace kestrane::backend {

enum class Method { get, post, other };

enum class Status : unsigned {
    ok = 200,
    bad_request = 400,
    forbidden = 403,
    not_found = 404,
    method_not_allowed = 405,
    conflict = 409,
    too_many = 429,
    too_large = 413,
    internal_error = 500,
    not_implemented = 501,
    unavailable = 503,
};

using Parameters = std::map<std::string, std::string, std::less<>>;

struct Request {
    Method method = Method::other;
    std::string path;  ///< with every run of "/" collapsed
    Parameters query;  ///< of a doubled key, the last value
    Parameters cookies;
    /// Raw, whatever its type is said to be. A handler may let it go once it has read it, as `Call::base64_body`
    /// does, so that a body and what it decodes to are not held side by side while the request waits for a store.
    mutable std::string body;
    std::string client;  ///< the sender's address
    int socket = -1;     ///< the sender's connection, only to see whether it has hung up
};

/// A body that is read a piece at a time as the client takes it, so that a client that reads slowly holds little of
/// it in memory.
struct Pieces {
    size_t size = 0;
    /// `count` bytes from `offset`, or fewer once the body has gone. Called on a worker; may throw.
    std::function<std::string(size_t offset, size_t count)> read;
};

struct Response {
    std::string body;
    Status status = Status::ok;
    const char* content_type = "text/plain; charset=utf-8";
    std::string cookie;                    ///< the value of a Set-Cookie header, or empty
    std::shared_ptr<const Pieces> pieces;  ///< in place of `body`, for one too large to hold while it is sent
};

/// Thrown to answer a request with an error status and a short reason.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

}  // namespace kestrane::backend
