// The one answer to a request whose body length the HTTP library refuses by itself.
#pragma once

#include <cstdarg>
#include <vector>

struct MHD_Connection;

namespace kestrane::backend {

class LingeringClose;

/// libmicrohttpd 0.9.75 refuses a `Content-Length` that is no number, or too large a one, before any handler sees
/// the head, and then writes the head of its answer twice: a client reads one answer whose body is the start of the
/// other. It logs the refusal first, on the event loop of the connection, while that head has not reached the
/// handler. So each loop keeps the connections whose request line has come and whose head the handler has not yet
/// seen, and on the library's word, when there is just one, the server writes the one answer itself and shuts the
/// socket for writing, where what the library then sends goes nowhere. With two, which of them it was cannot be
/// told, and the library answers as it does; over TLS, whose bytes only the library writes, too.
class RefusedLengths {
public:
    explicit RefusedLengths(LingeringClose& lingering) : lingering_(lingering) {}

    /// On the connection's event loop, as its request line comes.
    static void head_began(MHD_Connection* connection);
    /// On the connection's event loop, as the handler sees the head, or as the connection closes.
    static void head_ended(MHD_Connection* connection);
    /// The library's log, with this as its argument.
    static void on_message(void* self, const char* format, va_list arguments);

private:
    LingeringClose& lingering_;
    static thread_local std::vector<MHD_Connection*> arriving_;
};

}  // namespace kestrane::backend
