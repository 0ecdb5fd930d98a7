/*
 * Queues requests, hands them to a transport and reports their replies from poll, never from
 * within send. A request is one shared Pending, which the list owns while the caller's handle only
 * watches its over flag. Poll moves the transfers on, collects replies, sends failed requests
 * again while resends remain, delivers the rest and then drops what is finished. A large reply
 * leaves the list for replies_, whose follow-up comes back through a later poll.
 */
#include "platform/net/network.h"

#include <optional>
#include <utility>

#include "platform/core/console.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/net/transport.h"

namespace kestrane {
namespace {

/// A reply up to this size is read at once, in the frame it comes: handing it over would take longer than that.
constexpr std::size_t kReadAtOnce = 64 << 10;

// Loopback counts even over plain http, because those bytes never leave the machine.
bool keeps_secrets(const std::string& url) {
    const std::optional<Endpoint> endpoint = endpoint_of(url);
    return endpoint && (endpoint->secure || endpoint->is_loopback());
}

}  // namespace

struct Network::Pending {
    TransferId id;
    Lifetime owner;
    ReplyHandler on_reply;
    ReplyReading reading;
    HttpRequest request;
    std::optional<Path> save_as;
    FileCheck is_fit = nullptr;
    std::optional<HttpReply> reply;
    bool over = false;  ///< Cancelled or delivered.
    /// A large reply handed to the thread of replies: off the list, and heard of at a later frame unless cancelled.
    bool read_aside = false;
};

// Only sets the flag: the transfer itself is aborted by the next drop_finished. Once the Pending
// is gone, the weak pointer is empty and this does nothing.
void RequestHandle::cancel() const {
    if (const auto over = over_.lock()) *over = true;
}

bool RequestHandle::pending() const {
    const auto over = over_.lock();
    return over && !*over;
}

Network::Network(const Settings& settings)
    : transport_(make_http_transport(settings.ca_file)), probe_timeout_(settings.probe_timeout) {}

Network::~Network() = default;

void Network::use_transport(std::unique_ptr<Transport> transport) {
    // The new transport knows none of the old ids, so requests still on the list are dropped
    // without a call to their handlers.
    pending_.clear();
    transport_ = std::move(transport);
}

RequestHandle Network::send(Lifetime owner, const HttpRequest& request, ReplyHandler on_reply) {
    if (request.confidential && !keeps_secrets(request.url)) {
        return refuse(std::move(owner), "a password goes only over HTTPS or to this machine", std::move(on_reply));
    }
    const auto pending = add_pending(std::move(owner), std::move(on_reply));
    pending->request = request;
    transport_->start(pending->id, request);
    return handle_of(pending);
}

RequestHandle Network::send(Lifetime owner, const HttpRequest& request, ReplyReading reading) {
    RequestHandle handle = send(std::move(owner), request, ReplyHandler());
    // Sent or refused, the request was appended last, so back() is this one, and no reply is
    // delivered before the next poll.
    pending_.back()->reading = std::move(reading);
    return handle;
}

RequestHandle Network::download(Lifetime owner, const HttpRequest& request, Path file, FileCheck is_fit,
                                ReplyHandler on_reply) {
    RequestHandle handle = send(std::move(owner), request, std::move(on_reply));
    pending_.back()->save_as = std::move(file);
    pending_.back()->is_fit = is_fit;
    return handle;
}

RequestHandle Network::refuse(Lifetime owner, const std::string& reason, ReplyHandler on_reply) {
    console::print("Request not sent: " + reason);
    const auto pending = add_pending(std::move(owner), std::move(on_reply));
    pending->reply = HttpReply{.error = reason};
    return handle_of(pending);
}

RequestHandle Network::refuse(Lifetime owner, const std::string& reason, ReplyReading reading) {
    RequestHandle handle = refuse(std::move(owner), reason, ReplyHandler());
    pending_.back()->reading = std::move(reading);
    return handle;
}

bool Network::probe(const std::string& address, std::stop_token stop) {
    const std::optional<Endpoint> endpoint = endpoint_of(address);
    return endpoint && transport_->can_connect(*endpoint, probe_timeout_, std::move(stop));
}

void Network::poll() {
    replies_.poll();
    if (pending_.empty()) return;
    transport_->advance();
    // On a copy: what a handler sends waits for the next frame.
    for (const auto& pending : std::vector(pending_)) {
        // A handler that ran earlier in this pass may have cancelled this one.
        if (pending->over) continue;
        if (!pending->reply) pending->reply = transport_->take_reply(pending->id);
        if (pending->reply && !resend(*pending)) deliver(pending);
    }
    drop_finished();
}

void Network::wait_until_idle() {
    // Cancelled transfers go first, or finish_all would wait for them too.
    drop_finished();
    if (!pending_.empty()) transport_->finish_all();
    replies_.wait_until_idle();
}

RequestHandle Network::handle_of(const std::shared_ptr<Pending>& pending) {
    RequestHandle handle;
    // This pointer aims at the flag but shares ownership of the whole Pending, so the handle's
    // weak pointer expires together with the request.
    handle.over_ = std::shared_ptr<bool>(pending, &pending->over);
    return handle;
}

std::shared_ptr<Network::Pending> Network::add_pending(Lifetime owner, ReplyHandler on_reply) {
    return pending_.emplace_back(new Pending{++last_id_, std::move(owner), std::move(on_reply)});
}

bool Network::resend(Pending& pending) {
    if (!pending.reply->transport_error() || pending.request.resends <= 0) return false;
    --pending.request.resends;
    // Must be empty again, or the next poll would take the old error for the new answer. With
    // resends at 2, a request is sent at most three times.
    pending.reply.reset();
    transport_->start(pending.id, pending.request);
    return true;
}

void Network::deliver(const std::shared_ptr<Pending>& shared) {
    Pending& pending = *shared;
    // Set before the handler runs, so that a handler asking its own handle finds the request no
    // longer pending.
    pending.over = true;
    HttpReply& reply = *pending.reply;
    if (pending.save_as && reply.ok() && !reply.body.empty()) {
        // A portal's page, say, in place of the file: what was stored stays.
        if (!pending.is_fit(reply.body)) {
            reply.unfit = true;
            reply.error = "the download is not what its file must be";
        } else if (!write_file(*pending.save_as, reply.body)) {
            reply.error = "the download could not be saved";
        }
    }
    // Comes after the saving, so a download is stored even if its owner has ended.
    if (!pending.owner.alive()) return;
    if (pending.on_reply) console::guarded([&] { pending.on_reply(reply); });
    ReplyReading& reading = pending.reading;
    if (!reading.read) return;
    // A body of 65536 bytes is still read here; one byte more sends it to the other thread.
    if (reply.body.size() <= kReadAtOnce) {
        console::guarded([&] { reading.read(reply); });
        if (reading.then) console::guarded(reading.then);
        return;
    }
    // Until it is heard of, the request can still be cancelled through its handle.
    pending.over = false;
    pending.read_aside = true;
    replies_.run(
        pending.owner, [read = std::move(reading.read), reply = std::move(reply)] { read(reply); },
        [shared, then = std::move(reading.then)] {
            // Skips `then` if the request was cancelled during the reading, and otherwise marks it
            // over.
            if (std::exchange(shared->over, true)) return;
            if (then) then();
        });
}

void Network::drop_finished() {
    const auto finished = [](const auto& pending) { return pending->over || pending->read_aside; };
    for (const auto& pending : pending_) {
        if (finished(pending)) transport_->abort(pending->id);
    }
    std::erase_if(pending_, finished);
}

}  // namespace kestrane
