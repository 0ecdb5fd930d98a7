/*
 * Turns what libmicrohttpd has parsed of a head into the server's own Request, and judges from the
 * headers whether the body's end is clear. The library's values are walked by callbacks without
 * captures, which get their target as a void pointer and return MHD_YES to go on to the next
 * value. framing_fault returns a Response only to refuse the request, while announced_body takes
 * the headers as they stand and does not look for conflicts.
 */
#include "server/http/request_head.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>

namespace kestrane::backend {
namespace {

// "//a///b/" becomes "/a/b/": a slash is dropped when the last character kept is one, so a single
// trailing slash stays.
std::string collapse_slashes(std::string_view path) {
    std::string collapsed;
    for (const char c : path) {
        if (c != '/' || !collapsed.ends_with('/')) collapsed += c;
    }
    return collapsed;
}

// A key without a value, as in "?a", is stored with an empty one, and a repeated key overwrites
// what was stored before.
Parameters parameters(MHD_Connection* connection, MHD_ValueKind kind) {
    const auto add = [](void* into, MHD_ValueKind, const char* key, size_t key_size, const char* value, size_t size) {
        (*static_cast<Parameters*>(into))[std::string(key, key_size)] = value ? std::string(value, size) : "";
        return MHD_YES;
    };
    Parameters all;
    MHD_get_connection_values_n(connection, kind, add, &all);
    return all;
}

std::string client_address(MHD_Connection* connection) {
    const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    char text[NI_MAXHOST] = "";
    // NI_NUMERICHOST gives the address in digits, without a name lookup that could block the
    // caller.
    getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

Method to_method(std::string_view name) {
    if (name == "GET") return Method::get;
    return name == "POST" ? Method::post : Method::other;
}

}  // namespace

Request request_of(MHD_Connection* connection, const char* path, const char* method) {
    return {.method = to_method(method),
            .path = collapse_slashes(path),
            .query = parameters(connection, MHD_GET_ARGUMENT_KIND),
            .cookies = parameters(connection, MHD_COOKIE_KIND),
            .client = client_address(connection),
            .socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd};
}

std::optional<Response> framing_fault(MHD_Connection* connection, std::string_view version) {
    struct Count {
        int lengths = 0, encodings = 0, hosts = 0;
        bool spaced = false, other_coding = false;
    } count;
    const auto add = [](void* into, MHD_ValueKind, const char* key, const char* value) {
        auto& found = *static_cast<Count*>(into);
        const std::string_view name = key;
        found.spaced |= name.find_first_of(" \t") != std::string_view::npos;
        if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
            // A comma means a list within one header, so "5, 5" counts as two lengths, just as two
            // headers would.
            found.lengths += 1 + static_cast<int>(value != nullptr && std::strchr(value, ',') != nullptr);
        }
        if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
            ++found.encodings;
            // The whole value is compared, so "gzip, chunked" counts as another coding too.
            found.other_coding |= value == nullptr || strcasecmp(value, "chunked") != 0;
        }
        if (strcasecmp(key, MHD_HTTP_HEADER_HOST) == 0) ++found.hosts;
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, add, &count);
    // An HTTP/1.0 request may come without a Host, but two of them are refused in any version.
    const bool needs_host = version == MHD_HTTP_VERSION_1_1;
    if (count.spaced) return Response{"a space before a colon", Status::bad_request};
    if (count.hosts > 1 || (needs_host && count.hosts == 0)) return Response{"one Host, please", Status::bad_request};
    // One length beside one encoding adds up to 2 and is refused, as are two encodings; a head
    // with neither passes.
    if (count.lengths > 1 || count.lengths + count.encodings > 1) {
        return Response{"unclear body length", Status::bad_request};
    }
    if (count.other_coding) return Response{"only chunked bodies", Status::not_implemented};
    return std::nullopt;
}

size_t announced_body(MHD_Connection* connection, size_t unknown) {
    // Looked up first, because a chunked body tells its size only as it arrives.
    if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING)) return unknown;
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return length == nullptr ? 0 : std::strtoull(length, nullptr, 10);
}

}  // namespace kestrane::backend
