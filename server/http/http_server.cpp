#include "server/http/http_server.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "server/http/address_cap.h"
#include "server/http/answer_times.h"
#include "server/http/arrival_watch.h"
#include "server/http/body_budget.h"
#include "server/http/lingering_close.h"
#include "server/http/open_files.h"
#include "server/http/piece_stream.h"
#include "server/http/refused_lengths.h"
#include "server/http/request_head.h"
#include "server/http/worker_pool.h"

namespace kestrane::backend {

namespace {

constexpr size_t kLargestBody = 3 << 20;
constexpr size_t kMebibyte = 1 << 20;
/// Connections that have been closed to make room, and that their event loops have yet to end, beside the limit.
constexpr unsigned kLeavingConnections = 64;
/// Files kept open besides the connections: the database's, the listening sockets, the event loops' own.
constexpr size_t kOtherFiles = 256;
/// For a connection on which nothing moves, also while its answer is sent to a client that does not read it.
constexpr unsigned kIdleSeconds = 15;
/// Threads that wait on sockets; each takes its share of the connections.
constexpr unsigned kEventLoops = 4;
/// Threads that answer. More than the database's connections (20 for PostgreSQL), so that requests that wait for a
/// store or a password's hash leave workers for the rest.
constexpr unsigned kWorkers = 64;
/// The longest that the answers to a path may lately have taken for an event loop to give them itself, while the
/// loop's other connections wait. Handing a request to a worker and back costs it 0.15 to 0.25 ms: two threads woken.
constexpr auto kQuickAnswer = std::chrono::milliseconds(1);
/// What the system takes of an answer ahead of what it has sent: a client that does not read would otherwise have
/// the system hold the whole answer for it, several MiB a connection.
constexpr int kUnsentBytes = 16 << 10;
/// What the pieces read ahead of all answers may hold.
constexpr size_t kPiecesAhead = 32 << 20;
/// An answer above this that is held whole until its client has taken it, as a ghost is, counts against a bound on
/// all of them: 10,000 connections that never read would otherwise hold 256 KiB each, 2.5 GB. One of a piece or less
/// holds no more than an answer sent in pieces does, and none of normal play comes near the bound: a page of a list
/// or a table holds a few KiB, a ghost of a whole round about 30 KiB.
constexpr size_t kLargeAnswer = kSendBlock;
constexpr size_t kLargeAnswersHeld = 32 << 20;  ///< for all, 4 MiB for an address, 1 MiB once half is held
/// Seconds after which a client may ask again what was refused with 503: what refuses it passes in a moment.
constexpr const char* kRetryAfterSeconds = "2";

/// A request from its head to its answer. While a worker has it, its connection is suspended and the worker alone
/// touches it.
struct Incoming {
    enum class Stage { screening, screened, arriving, answering, answered };

    Request request;
    size_t announced = 0;  ///< what its body may hold, set aside before the body is read
    Stage stage = Stage::screening;
    Screening screening;
    bool too_large = false;
    bool reserved = false;
    bool early = false;  ///< answered before its body had arrived
    Response response;
    size_t held_whole = 0;  ///< of the bytes for large answers held whole
};

}  // namespace

/// What the callbacks share: the handlers, the workers, and the watches on connections and arriving requests.
struct HttpServer::Context {
    using Stage = ArrivalWatch::Stage;

    Context(Handler handler, Screen screen, const ListenOptions& options, unsigned connection_limit)
        : handler(std::move(handler)),
          screen(std::move(screen)),
          budget(options.body_mib_in_flight * kMebibyte, options.body_mib_per_account * kMebibyte),
          cap(options.connections_per_address, connection_limit, options.uses_tls()),
          watch(options) {}

    /// Suspends the connection and runs the job on a worker, which resumes it; false once the server is stopping.
    bool hand_over(MHD_Connection* connection, std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            if (closing) return false;
            ++handed_over;
        }
        watch.enter(connection, Stage::answering);
        MHD_suspend_connection(connection);
        workers.give([this, connection, job = std::move(job)] {
            job();
            MHD_resume_connection(connection);
            const std::lock_guard lock(mutex);
            if (--handed_over == 0) all_back.notify_all();
        });
        return true;
    }

    /// A request without a body whose path is answered quickly is answered by its event loop while no worker has a
    /// request: then few of the loop's other connections wait for it, and the hand-over would cost it more than a
    /// quick answer. Under load the workers answer, and the loops go on reading.
    bool answers_on_loop(const std::string& path, size_t announced) {
        if (announced != 0 || !times.is_quick(path, kQuickAnswer)) return false;
        const std::lock_guard lock(mutex);
        return !closing && handed_over == 0;
    }

    /// Every suspended connection must be resumed before the event loops stop.
    void take_all_back() {
        std::unique_lock lock(mutex);
        closing = true;
        all_back.wait(lock, [this] { return handed_over == 0; });
    }

    Handler handler;
    Screen screen;
    BodyBudget budget;
    AddressCap cap;
    ArrivalWatch watch;
    AnswerTimes times;  ///< of requests without a body
    LingeringClose lingering;
    RefusedLengths refused_lengths{lingering};
    std::mutex mutex;
    std::condition_variable all_back;
    bool closing = false;
    size_t handed_over = 0;
    PieceBudget pieces{kPiecesAhead};
    /// Shared by client address as bodies are by account, so that a few addresses fill half of it at most.
    BodyBudget wholes{kLargeAnswersHeld, kLargeAnswersHeld / 8};
    WorkerPool workers{kWorkers};
};

namespace {

using Context = HttpServer::Context;

MHD_Response* response_of(Context* context, MHD_Connection* connection, const Response& response) {
    if (response.pieces && context != nullptr) {
        return piece_response(response.pieces, connection, context->pieces,
                              [context](MHD_Connection* suspended, std::function<void()> job) {
                                  return context->hand_over(suspended, std::move(job));
                              });
    }
    return MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                           MHD_RESPMEM_MUST_COPY);
}

/// With the context, an answer of pieces is sent a piece at a time.
MHD_Result send(MHD_Connection* connection, const Response& response, Context* context = nullptr) {
    MHD_Response* reply = response_of(context, connection, response);
    if (reply == nullptr) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.content_type);
    if (!response.cookie.empty()) MHD_add_response_header(reply, MHD_HTTP_HEADER_SET_COOKIE, response.cookie.c_str());
    if (response.status == Status::unavailable) {
        MHD_add_response_header(reply, MHD_HTTP_HEADER_RETRY_AFTER, kRetryAfterSeconds);
    }
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    MHD_destroy_response(reply);
    return result;
}

/// A large answer held whole counts until its request is over, and is refused while the bound of them, or its
/// address's share, is full; the library sends it from a copy of its own, so the request's is let go.
MHD_Result send_answer(Context& context, MHD_Connection* connection, Incoming& incoming) {
    Response& response = incoming.response;
    if (!response.pieces && response.body.size() > kLargeAnswer) {
        if (!context.wholes.reserve(incoming.request.client, response.body.size())) {
            incoming.held_whole = response.body.size();
        } else {
            response = Response{"too many large answers waiting for their readers", Status::unavailable};
        }
    }
    const MHD_Result result = send(connection, response, &context);
    std::string().swap(response.body);
    return result;
}

MHD_Result send_too_large(MHD_Connection* connection) {
    return send(connection, {"the body is too large", Status::too_large});
}

template <class Call>
Response answer(Call call) {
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

Screening screen(const Context& context, const Request& head) {
    if (!context.screen) return {};
    Screening screening;
    const Response refusal = answer([&] {
        screening = context.screen(head);
        return Response{};
    });
    if (refusal.status != Status::ok) screening.refusal = refusal;
    return screening;
}

MHD_Result send_unavailable(MHD_Connection* connection) {
    return send(connection, {"the server is stopping", Status::unavailable});
}

/// A request with a body is screened before the body is read; one without goes to its handler alone, after its end.
MHD_Result on_head(Context& context, MHD_Connection* connection, const char* path, const char* method,
                   const char* version, void** state) {
    context.cap.requested(connection);
    if (const auto fault = framing_fault(connection, version)) return send(connection, *fault);
    const size_t announced = announced_body(connection, kLargestBody);
    if (announced > kLargestBody) return send_too_large(connection);

    auto* incoming = new Incoming{.request = request_of(connection, path, method), .announced = announced};
    *state = incoming;
    if (announced == 0) {
        // Answered after its end: an answer given before the end of a request ends its connection.
        incoming->stage = Incoming::Stage::arriving;
        return MHD_YES;
    }
    const bool handed = context.hand_over(connection, [&context, incoming] {
        incoming->screening = screen(context, incoming->request);
        incoming->stage = Incoming::Stage::screened;
    });
    return handed ? MHD_YES : send_unavailable(connection);
}

MHD_Result on_screened(Context& context, MHD_Connection* connection, Incoming& incoming) {
    incoming.early = true;
    if (incoming.screening.refusal) return send(connection, *incoming.screening.refusal);
    if (const auto refused = context.budget.reserve(incoming.screening.account, incoming.announced)) {
        return send(connection, {"too many bodies at once", *refused});
    }
    incoming.reserved = true;
    incoming.early = false;
    incoming.request.body.reserve(incoming.announced);  // the length that a chunked body may reach at most
    incoming.stage = Incoming::Stage::arriving;
    context.watch.enter(connection, Context::Stage::body);
    return MHD_YES;
}

/// Learns how long a request without a body took.
void answer_whole(Context& context, Incoming& incoming) {
    const auto start = std::chrono::steady_clock::now();
    incoming.response = answer([&] { return context.handler(incoming.request); });
    incoming.stage = Incoming::Stage::answered;
    if (incoming.announced == 0) context.times.add(incoming.request.path, std::chrono::steady_clock::now() - start);
}

MHD_Result on_body_end(Context& context, MHD_Connection* connection, Incoming& incoming) {
    if (incoming.too_large) return send_too_large(connection);
    incoming.stage = Incoming::Stage::answering;
    if (context.answers_on_loop(incoming.request.path, incoming.announced)) {
        context.watch.enter(connection, Context::Stage::answering);
        answer_whole(context, incoming);
        return send_answer(context, connection, incoming);
    }
    const bool handed = context.hand_over(connection, [&context, &incoming] { answer_whole(context, incoming); });
    return handed ? MHD_YES : send_unavailable(connection);
}

/// Called once for the headers, once for each piece of the body and once more at the end; and again each time a
/// worker resumes the connection.
MHD_Result on_request(void* shared, MHD_Connection* connection, const char* path, const char* method,
                      const char* version, const char* data, size_t* data_size, void** state) {
    auto& context = *static_cast<Context*>(shared);
    if (*state == nullptr) {
        RefusedLengths::head_ended(connection);
        return on_head(context, connection, path, method, version, state);
    }

    Incoming& incoming = *static_cast<Incoming*>(*state);
    switch (incoming.stage) {
        case Incoming::Stage::screened: return on_screened(context, connection, incoming);
        case Incoming::Stage::answered: return send_answer(context, connection, incoming);
        case Incoming::Stage::arriving: break;
        default: return MHD_NO;  // a worker has it, and the connection is suspended
    }
    if (*data_size == 0) return on_body_end(context, connection, incoming);
    std::string& body = incoming.request.body;
    incoming.too_large |= body.size() + *data_size > kLargestBody;
    if (!incoming.too_large) body.append(data, *data_size);
    context.watch.received(connection, *data_size);
    *data_size = 0;
    return MHD_YES;
}

/// A request without its state was refused from its head alone.
void on_request_over(void* shared, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    auto& context = *static_cast<Context*>(shared);
    const auto* incoming = static_cast<Incoming*>(*state);
    if (incoming != nullptr && incoming->reserved) {
        context.budget.release(incoming->screening.account, incoming->announced);
    }
    if (incoming != nullptr && incoming->held_whole > 0) {
        context.wholes.release(incoming->request.client, incoming->held_whole);
    }
    if (incoming == nullptr || incoming->early) {
        context.lingering.add(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    }
    delete incoming;
    *state = nullptr;
    context.watch.enter(connection, Context::Stage::head);  // the next request's time begins
    context.cap.answered(connection);
}

/// The first line of a request has come; its state is still to be made.
void* on_first_line(void* shared, const char*, MHD_Connection* connection) {
    static_cast<Context*>(shared)->cap.began(connection);
    RefusedLengths::head_began(connection);
    return nullptr;
}

MHD_Result on_arrival(void* shared, const sockaddr* address, socklen_t) {
    return static_cast<Context*>(shared)->cap.admit(address) ? MHD_YES : MHD_NO;
}

void on_connection(void* shared, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    auto& context = *static_cast<Context*>(shared);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentBytes, sizeof kUnsentBytes);
        context.cap.started(
            connection, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr, socket);
        context.watch.started(connection, socket);
    } else {
        context.watch.closed(connection);
        context.cap.closed(connection);
        RefusedLengths::head_ended(connection);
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

HttpServer::HttpServer(ListenOptions options, Handler handler, Screen screen) : options_(std::move(options)) {
    const OpenFiles files = raise_open_files_limit();
    open_files_before_ = files.before;
    open_files_ = files.limit;
    const size_t usable = files.limit - std::min(files.limit, kOtherFiles + kLeavingConnections);
    connection_limit_ =
        static_cast<unsigned>(std::clamp<size_t>(usable, kEventLoops, std::max(options_.connections, kEventLoops)));
    context_ = std::make_unique<Context>(std::move(handler), std::move(screen), options_, connection_limit_);

    const auto address = resolve(options_);
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_DUAL_STACK;

    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, kEventLoops},
        // The cap makes room or refuses at the limit; the library's own would leave new ones in the system's queue.
        {MHD_OPTION_CONNECTION_LIMIT, connection_limit_ + kLeavingConnections},
        {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&on_request_over), context_.get()},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&on_connection), context_.get()},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&on_first_line), context_.get()}};
    if (!options_.uses_tls()) {
        flags |= MHD_USE_ERROR_LOG;
        items.push_back({MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&RefusedLengths::on_message),
                         &context_->refused_lengths});
    } else {
        flags |= MHD_USE_TLS;
        items.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        items.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    items.push_back({MHD_OPTION_END});

    errno = 0;
    daemon_ = MHD_start_daemon(flags, 0, on_arrival, context_.get(), on_request, context_.get(), MHD_OPTION_ARRAY,
                               items.data(), MHD_OPTION_END);
    if (daemon_ == nullptr) {
        const bool socket_failed = errno == EADDRINUSE || errno == EADDRNOTAVAIL || errno == EACCES;
        const char* reason = options_.uses_tls() && !socket_failed ? "bad certificate or key" : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options_.host, options_.port, reason));
    }
}

HttpServer::~HttpServer() {
    context_->take_all_back();
    MHD_stop_daemon(daemon_);
}

int HttpServer::port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace kestrane::backend
