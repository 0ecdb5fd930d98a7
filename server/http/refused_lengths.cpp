#include "server/http/refused_lengths.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "server/http/lingering_close.h"

namespace kestrane::backend {
namespace {

/// What the library logs as it refuses a length, word for word.
constexpr const char* kNoNumber = "Failed to parse `Content-Length' header. Closing connection.\n";
constexpr const char* kTooLarge = "Too large value of 'Content-Length' header. Closing connection.\n";

}  // namespace

thread_local std::vector<MHD_Connection*> RefusedLengths::arriving_;

void RefusedLengths::head_began(MHD_Connection* connection) {
    if (std::find(arriving_.begin(), arriving_.end(), connection) == arriving_.end()) arriving_.push_back(connection);
}

void RefusedLengths::head_ended(MHD_Connection* connection) {
    std::erase(arriving_, connection);
}

void RefusedLengths::on_message(void* self, const char* format, va_list) {
    const bool too_large = std::strcmp(format, kTooLarge) == 0;
    if ((!too_large && std::strcmp(format, kNoNumber) != 0) || arriving_.size() != 1) return;
    MHD_Connection* connection = arriving_.front();
    arriving_.clear();
    const unsigned status = too_large ? MHD_HTTP_CONTENT_TOO_LARGE : MHD_HTTP_BAD_REQUEST;
    const std::string_view body = too_large ? "the body is too large" : "the body's length is no number";
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Length: {}\r\n\r\n{}",
        status, MHD_get_reason_phrase_for(status), body.size(), body);
    // Nothing of an answer to this request has been sent, and all of those before it have been.
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
    // The client's body may still arrive: read and dropped, lest closing with it unread reset the connection.
    static_cast<RefusedLengths*>(self)->lingering_.add(socket);
}

}  // namespace kestrane::backend
