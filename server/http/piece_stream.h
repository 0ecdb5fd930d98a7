// Answers too large to hold while they are sent, sent a piece at a time, each read as the client takes the last.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include "server/http/message.h"

struct MHD_Connection;
struct MHD_Response;

namespace kestrane::backend {

/// Of an answer sent in pieces: what the library holds of it for the socket, and what a piece read ahead may hold
/// while the pieces read ahead of all answers stay below their bound. Past it, each piece is read when the client
/// has taken the last, and is no larger than what the library then takes at once.
inline constexpr size_t kSendBlock = 16 << 10;

/// What the pieces read ahead of all answers hold, bounded in all.
class PieceBudget {
public:
    explicit PieceBudget(size_t most) : most_(most) {}

    /// Bytes for a piece: `wanted` while the pieces read ahead leave room, else `least`.
    size_t take(size_t wanted, size_t least);
    void give_back(size_t bytes) { held_ -= bytes; }

private:
    const size_t most_;
    std::atomic<size_t> held_ = 0;
};

/// Runs the job off the event loop with the connection suspended, and resumes it; false when it cannot.
using HandOver = std::function<bool(MHD_Connection*, std::function<void()>)>;

/// The library's response for the pieces, whose next piece is read through `hand_over` once the client has taken
/// the last, so that a client that does not read holds one piece at most, besides what the library holds for the
/// socket. The budget must outlive the response.
MHD_Response* piece_response(std::shared_ptr<const Pieces> pieces, MHD_Connection* connection, PieceBudget& budget,
                             HandOver hand_over);

}  // namespace kestrane::backend
