#include "server/http/http_server.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrane::backend {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kLargestBody = 3 << 20;
constexpr unsigned kMostConnections = 900;  // leaves room under the usual limit of 1024 open files
constexpr unsigned kIdleSeconds = 15;
constexpr auto kDeadlineChecks = std::chrono::milliseconds(250);

/// A request while its body arrives.
struct Incoming {
    std::string body;
    bool too_large = false;
};

}  // namespace

/// What the callbacks share: the handlers, and the connections whose request is still arriving.
struct HttpServer::Context {
    struct Arriving {
        int socket;
        Clock::time_point since;
        bool answering = false;  ///< the request has arrived, and its time is the handler's
    };

    Context(Handler handler, Screen screen, unsigned request_seconds)
        : handler(std::move(handler)), screen(std::move(screen)), request_time(std::chrono::seconds(request_seconds)) {
        watcher = std::thread([this] { watch(); });
    }

    ~Context() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        woken.notify_all();
        watcher.join();
    }

    void started(MHD_Connection* connection, int socket) {
        const std::lock_guard lock(mutex);
        arriving[connection] = {socket, Clock::now()};
    }

    void mark(MHD_Connection* connection, bool answering) {
        const std::lock_guard lock(mutex);
        if (const auto found = arriving.find(connection); found != arriving.end()) {
            found->second.answering = answering;
            if (!answering) found->second.since = Clock::now();
        }
    }

    void closed(MHD_Connection* connection) {
        const std::lock_guard lock(mutex);
        arriving.erase(connection);
    }

    /// Shuts the sockets of requests that take too long to arrive, which ends their connection's thread.
    void watch() {
        std::unique_lock lock(mutex);
        while (!woken.wait_for(lock, kDeadlineChecks, [this] { return stopping; })) {
            const Clock::time_point now = Clock::now();
            for (auto& [connection, request] : arriving) {
                if (request.answering || now - request.since < request_time) continue;
                shutdown(request.socket, SHUT_RDWR);
                request.answering = true;  // once is enough
            }
        }
    }

    Handler handler;
    Screen screen;
    Clock::duration request_time;
    std::mutex mutex;
    std::condition_variable woken;
    bool stopping = false;
    std::map<MHD_Connection*, Arriving> arriving;
    std::thread watcher;
};

namespace {

std::string collapse_slashes(std::string_view path) {
    std::string collapsed;
    for (const char c : path) {
        if (c != '/' || !collapsed.ends_with('/')) collapsed += c;
    }
    return collapsed;
}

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
    getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

Method to_method(std::string_view name) {
    if (name == "GET") return Method::get;
    return name == "POST" ? Method::post : Method::other;
}

bool announces_too_much(MHD_Connection* connection) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return length != nullptr && std::strtoull(length, nullptr, 10) > kLargestBody;
}

MHD_Result send(MHD_Connection* connection, Response response) {
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (reply == nullptr) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.content_type);
    if (!response.cookie.empty()) MHD_add_response_header(reply, MHD_HTTP_HEADER_SET_COOKIE, response.cookie.c_str());
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    MHD_destroy_response(reply);
    return result;
}

MHD_Result send_too_large(MHD_Connection* connection) {
    return send(connection, {"the body is too large", Status::too_large});
}

template <class Call>
auto answer(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const Refusal& refusal) {
        return Response{refusal.what(), refusal.status};
    } catch (const std::exception& error) {
        // Nothing of the request is logged: its query may hold a password.
        fmt::print(stderr, "kestrane-server: a request failed: {}\n", error.what());
        return Response{"internal error", Status::internal_error};
    }
}

Request request_of(MHD_Connection* connection, const char* path, const char* method) {
    return {.method = to_method(method),
            .path = collapse_slashes(path),
            .query = parameters(connection, MHD_GET_ARGUMENT_KIND),
            .cookies = parameters(connection, MHD_COOKIE_KIND),
            .client = client_address(connection)};
}

/// Called once for the headers, once for each piece of the body and once more at the end.
MHD_Result on_request(void* shared, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* data, size_t* data_size, void** state) {
    auto& context = *static_cast<HttpServer::Context*>(shared);
    if (*state == nullptr) {
        if (announces_too_much(connection)) return send_too_large(connection);
        if (context.screen) {
            const std::optional<Response> refusal =
                answer([&] { return context.screen(request_of(connection, path, method)); });
            if (refusal) {
                context.mark(connection, true);
                return send(connection, *refusal);
            }
        }
        *state = new Incoming;
        return MHD_YES;
    }

    Incoming& incoming = *static_cast<Incoming*>(*state);
    if (*data_size > 0) {
        incoming.too_large |= incoming.body.size() + *data_size > kLargestBody;
        if (!incoming.too_large) incoming.body.append(data, *data_size);
        *data_size = 0;
        return MHD_YES;
    }
    context.mark(connection, true);
    if (incoming.too_large) return send_too_large(connection);

    Request request = request_of(connection, path, method);
    request.body = std::move(incoming.body);
    return send(connection, answer([&] { return context.handler(request); }));
}

void on_request_over(void* shared, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Incoming*>(*state);
    *state = nullptr;
    static_cast<HttpServer::Context*>(shared)->mark(connection, false);  // the next request's time begins
}

void on_connection(void* shared, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    auto& context = *static_cast<HttpServer::Context*>(shared);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        context.started(connection, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    } else {
        context.closed(connection);
    }
}

std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> resolve(const ListenOptions& options) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(options.host.c_str(), std::to_string(options.port).c_str(), &hints, &found)) {
        throw std::runtime_error(fmt::format("cannot find the host {}: {}", options.host, gai_strerror(error)));
    }
    return {found, freeaddrinfo};
}

}  // namespace

HttpServer::HttpServer(ListenOptions options, Handler handler, Screen screen)
    : options_(std::move(options)),
      context_(std::make_unique<Context>(std::move(handler), std::move(screen), options_.request_seconds)) {
    const auto address = resolve(options_);
    unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_ITC;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_DUAL_STACK;

    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_CONNECTION_LIMIT, kMostConnections},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, options_.connections_per_address},
        {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&on_request_over), context_.get()},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&on_connection), context_.get()}};
    if (options_.uses_tls()) {
        flags |= MHD_USE_TLS;
        items.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        items.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    items.push_back({MHD_OPTION_END});

    errno = 0;
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, on_request, context_.get(), MHD_OPTION_ARRAY, items.data(),
                               MHD_OPTION_END);
    if (daemon_ == nullptr) {
        const bool socket_failed = errno == EADDRINUSE || errno == EADDRNOTAVAIL || errno == EACCES;
        const char* reason = options_.uses_tls() && !socket_failed ? "bad certificate or key" : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options_.host, options_.port, reason));
    }
}

HttpServer::~HttpServer() {
    MHD_stop_daemon(daemon_);
}

int HttpServer::port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace kestrane::backend
