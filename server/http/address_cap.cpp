#include "server/http/address_cap.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestrane::backend {
namespace {

/// The address's bytes, without the port.
std::string key_of(const sockaddr* address) {
    if (address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
    }
    const auto& bytes = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
}

/// What the socket has received since it opened, counted by the system whether or not it has been read; nothing
/// when the system does not say.
std::optional<uint64_t> received_by(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::nullopt;
    if (size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) return std::nullopt;
    return info.tcpi_bytes_received;
}

/// Of the oldest connections, those looked at for one that is quiet, which costs two calls to the system each.
constexpr int kMostLookedAt = 64;
/// Of an address, connections set to close after their answers at once. The event loop that sent an answer may be
/// slow to note it: a client whose next request, on a new connection, is answered by another loop meanwhile opens one
/// more while the first still looks busy, and a busy machine has seen that twice in a row.
constexpr unsigned kClosingAfterAnswer = 4;

}  // namespace

bool AddressCap::admit(const sockaddr* address) {
    const std::lock_guard lock(mutex_);
    forget_admission(std::this_thread::get_id());
    const std::string key = key_of(address);
    Share& share = shares_[key];
    if (share.connections.size() + share.admitting >= per_address_ && !make_way(share)) {
        drop_if_empty(key);
        return false;
    }
    if (by_since_.size() + admitting_.size() >= in_all_ && !make_room()) {
        drop_if_empty(key);
        return false;
    }
    ++share.admitting;
    admitting_[std::this_thread::get_id()] = key;
    return true;
}

void AddressCap::started(const void* connection, const sockaddr* address, int socket) {
    const std::lock_guard lock(mutex_);
    const std::string key = key_of(address);
    if (const auto found = admitting_.find(std::this_thread::get_id());
        found != admitting_.end() && found->second == key) {
        admitting_.erase(found);
        --shares_[key].admitting;
    }
    shares_[key].connections.push_back(connection);
    const Open& open = open_[connection] = {.address = key, .socket = socket};
    by_since_.emplace(open.since, connection);
}

void AddressCap::set_since(const void* connection, Open& open, Clock::time_point since) {
    if (!open.leaving && by_since_.erase({open.since, connection}) > 0) by_since_.emplace(since, connection);
    open.since = since;
}

void AddressCap::began(const void* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found != open_.end()) found->second.begun = true;
}

void AddressCap::requested(const void* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    found->second.waiting = false;
    found->second.asked = true;
    set_since(connection, found->second, Clock::now());
}

void AddressCap::answered(const void* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    Open& open = found->second;
    if (open.after_answer) {
        shutdown(open.socket, SHUT_RDWR);
        --shares_[open.address].closing_after_answer;
        drop_if_empty(open.address);
        open.after_answer = false;
        return;
    }
    open.waiting = true;
    set_since(connection, open, Clock::now());
    open.received = received_by(open.socket).value_or(0);
}

void AddressCap::closed(const void* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    const Open open = found->second;
    open_.erase(found);
    Share& share = shares_[open.address];
    if (open.after_answer) --share.closing_after_answer;
    if (!open.leaving) {
        std::erase(share.connections, connection);
        by_since_.erase({open.since, connection});
    }
    drop_if_empty(open.address);
}

void AddressCap::forget_admission(std::thread::id thread) {
    const auto found = admitting_.find(thread);
    if (found == admitting_.end()) return;
    const std::string key = found->second;
    admitting_.erase(found);
    --shares_[key].admitting;
    drop_if_empty(key);
}

/// Nothing of a request has arrived since the last answer: neither read by its event loop nor waiting to be.
bool AddressCap::is_idle(const Open& open) const {
    int unread = 0;
    return open.waiting && received_by(open.socket) == open.received && ioctl(open.socket, FIONREAD, &unread) == 0 &&
           unread == 0;
}

bool AddressCap::is_quiet(const Open& open) const {
    if (open.asked) return is_idle(open);
    if (encrypted_) return !open.begun;
    int unread = 0;
    return received_by(open.socket) == 0 && ioctl(open.socket, FIONREAD, &unread) == 0 && unread == 0;
}

/// Closes the quiet connection of any address that has been so longest.
bool AddressCap::make_room() {
    int looked_at = 0;
    for (const auto& [since, connection] : by_since_) {
        const Open& open = open_.at(connection);
        if (open.asked && !open.waiting) continue;  // a request under way
        if (is_quiet(open)) {
            shutdown(open.socket, SHUT_RDWR);
            leave(shares_.at(open.address), connection);
            return true;
        }
        if (++looked_at == kMostLookedAt) break;
    }
    return false;
}

/// Closes the share's idle connection that has waited longest, whose event loop then ends it as it would any that
/// the client closed; or else sets the one whose request began first to be closed after its answer.
bool AddressCap::make_way(Share& share) {
    if (const void* idle = longest(share, true)) {
        shutdown(open_.at(idle).socket, SHUT_RDWR);
        leave(share, idle);
        return true;
    }
    if (share.closing_after_answer == kClosingAfterAnswer) return false;
    const void* busy = longest(share, false);
    if (busy == nullptr) return false;
    open_.at(busy).after_answer = true;
    ++share.closing_after_answer;
    leave(share, busy);
    return true;
}

/// Of the share's idle connections, or of its busy ones, the one that has been so longest. A busy one has had a
/// request's head, whose answer is to come: one that has had none may bring its first at any time, or never, and
/// set to close after an answer it would hold the address's one such place meanwhile.
const void* AddressCap::longest(const Share& share, bool idle) const {
    const void* found = nullptr;
    for (const void* connection : share.connections) {
        const Open& open = open_.at(connection);
        if (found != nullptr && open.since >= open_.at(found).since) continue;
        if (is_idle(open) == idle && (idle || open.asked)) found = connection;
    }
    return found;
}

void AddressCap::leave(Share& share, const void* connection) {
    Open& open = open_.at(connection);
    open.leaving = true;
    by_since_.erase({open.since, connection});
    std::erase(share.connections, connection);
}

void AddressCap::drop_if_empty(const std::string& address) {
    const auto found = shares_.find(address);
    if (found == shares_.end()) return;
    const Share& share = found->second;
    if (share.connections.empty() && share.admitting == 0 && share.closing_after_answer == 0) shares_.erase(found);
}

}  // namespace kestrane::backend
