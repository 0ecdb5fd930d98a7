/*
 * Feeds a large body to libmicrohttpd from a buffer that is refilled away from the event loop.
 * give_piece copies out what is buffered; when the buffer does not cover the position, it reserves
 * bytes, hands read_piece over and returns 0, and the library asks again for the same position
 * once the connection resumes. The suspension keeps the two from touching the Stream at once.
 */
#include "server/http/piece_stream.h"

#include <fmt/format.h>
#include <microhttpd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace kestrane::backend {
namespace {

constexpr size_t kPieceAhead = 1 << 20;

struct Stream {
    ~Stream() { budget.give_back(held); }

    PieceBudget& budget;
    HandOver hand_over;
    MHD_Connection* connection;
    std::shared_ptr<const Pieces> pieces;
    std::string piece;
    size_t piece_at = 0;  ///< where it begins in the body
    size_t held = 0;      ///< of the bytes for pieces
    bool cut = false;     ///< the body has gone, or could not be read
};

void read_piece(Stream& stream, size_t at, size_t count) {
    try {
        stream.piece = stream.pieces->read(at, count);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrane-server: a piece of an answer could not be read: {}\n", error.what());
        stream.piece.clear();
    }
    stream.piece_at = at;
    // After a short read the bytes that did come are still sent; the call after them ends the
    // response with an error.
    stream.cut = stream.piece.size() < count;
    stream.budget.give_back(stream.held - std::min(stream.held, stream.piece.size()));
    stream.held = std::min(stream.held, stream.piece.size());
}

ssize_t give_piece(void* state, uint64_t position, char* into, size_t most) {
    auto& stream = *static_cast<Stream*>(state);
    const size_t at = position, size = stream.pieces->size;
    if (at >= size) return MHD_CONTENT_READER_END_OF_STREAM;
    if (at >= stream.piece_at && at < stream.piece_at + stream.piece.size()) {
        const size_t offset = at - stream.piece_at, count = std::min(most, stream.piece.size() - offset);
        std::memcpy(into, stream.piece.data() + offset, count);
        if (offset + count == stream.piece.size()) {
            // Swapped rather than cleared, since clear() may keep the capacity while the budget is
            // told that the bytes are free.
            std::string().swap(stream.piece);
            stream.budget.give_back(std::exchange(stream.held, 0));
        }
        return static_cast<ssize_t>(count);
    }
    if (stream.cut) return MHD_CONTENT_READER_END_WITH_ERROR;
    // With room in the budget, a body of 2.5 MiB is read as 1 MiB, 1 MiB and 0.5 MiB.
    stream.held = stream.budget.take(std::min(size - at, kPieceAhead), std::min(size - at, most));
    const bool handed = stream.hand_over(stream.connection, [&stream, at] { read_piece(stream, at, stream.held); });
    return handed ? 0 : MHD_CONTENT_READER_END_WITH_ERROR;
}

}  // namespace

size_t PieceBudget::take(size_t wanted, size_t least) {
    size_t held = held_.load();
    while (held + wanted <= most_) {
        // A failed exchange reloads `held`, so the bound is tested again against what other
        // threads have taken.
        if (held_.compare_exchange_weak(held, held + wanted)) return wanted;
    }
    held_ += least;
    return least;
}

MHD_Response* piece_response(std::shared_ptr<const Pieces> pieces, MHD_Connection* connection, PieceBudget& budget,
                             HandOver hand_over) {
    // Read before `pieces` is moved into the stream, which leaves it null.
    const size_t size = pieces->size;
    auto* stream = new Stream{
        .budget = budget, .hand_over = std::move(hand_over), .connection = connection, .pieces = std::move(pieces)};
    return MHD_create_response_from_callback(size, kSendBlock, give_piece, stream,
                                             [](void* state) { delete static_cast<Stream*>(state); });
}

}  // namespace kestrane::backend
