#include "server/store/records.h"

#include <algorithm>

namespace kestrane::backend {
namespace {

constexpr size_t kCacheBytes = 24 << 20;
constexpr size_t kBytesPerRanking = 192;  // its map node and name
constexpr Order kBothOrders[] = {Order::ascending, Order::descending};

bool is_better(double value, double than, Order order) {
    return order == Order::ascending ? value < than : value > than;
}

}  // namespace

bool Records::Ranking::beats(const Entry& a, const Entry& b) const {
    return a.value == b.value ? a.id < b.id : is_better(a.value, b.value, order);
}

std::vector<Records::Entry>::iterator Records::Ranking::place_of(const Entry& entry) {
    return std::partition_point(entries.begin(), entries.end(), [&](const Entry& e) { return beats(e, entry); });
}

std::optional<Standing> Records::standing(const Board& board, Order order, Id player) {
    const auto entry = stored_entry(board, player);
    if (!entry) return std::nullopt;
    Ranking& ranks = ranking(board, order);
    return Standing{player, entry->value, static_cast<size_t>(ranks.place_of(*entry) - ranks.entries.begin()) + 1};
}

std::vector<Standing> Records::standings(const Board& board, Order order, size_t first_rank, size_t count) {
    const std::vector<Entry>& entries = ranking(board, order).entries;
    std::vector<Standing> found;
    for (size_t rank = first_rank; rank <= entries.size() && found.size() < count; ++rank) {
        found.push_back({entries[rank - 1].player, entries[rank - 1].value, rank});
    }
    return found;
}

size_t Records::size(const Board& board, Order order) {
    return ranking(board, order).entries.size();
}

void Records::submit(const Board& board, Order order, Id player, double value,
                     const std::function<void()>& along_with) {
    const auto old_entry = stored_entry(board, player);
    if (old_entry && !is_better(value, old_entry->value, order)) return;

    Entry entry{.value = value, .player = player};
    database_.transaction([&] {
        database_.run("REPLACE INTO records (board, player, value) VALUES (?, ?, ?)", board.name, player, value);
        entry.id = database_.last_inserted();
        if (along_with) along_with();
    });

    for (const Order cached_order : kBothOrders) {
        const auto cached = rankings_.find({board.name, cached_order});
        if (cached == rankings_.end()) continue;
        Ranking& ranks = cached->second;
        if (old_entry) {
            ranks.entries.erase(ranks.place_of(*old_entry));
        } else {
            cached_bytes_ += sizeof(Entry);
        }
        ranks.entries.insert(ranks.place_of(entry), entry);
    }
}

void Records::clear(const Board& board) {
    for (const Order order : kBothOrders) rankings_.erase({board.name, order});
    database_.run("DELETE FROM records WHERE board = ?", board.name);
}

Records::Ranking& Records::ranking(const Board& board, Order order) {
    if (const auto cached = rankings_.find({board.name, order}); cached != rankings_.end()) return cached->second;

    Ranking ranks{order};
    for (Rows rows = database_.query("SELECT value, id, player FROM records WHERE board = ?", board.name);
         rows.next();) {
        ranks.entries.push_back({rows.real(0), rows.integer(1), rows.integer(2)});
    }
    std::sort(ranks.entries.begin(), ranks.entries.end(),
              [&](const Entry& a, const Entry& b) { return ranks.beats(a, b); });

    if (cached_bytes_ > kCacheBytes) {
        rankings_.clear();
        cached_bytes_ = 0;
    }
    cached_bytes_ += kBytesPerRanking + ranks.entries.capacity() * sizeof(Entry);
    return rankings_.emplace(std::pair(board.name, order), std::move(ranks)).first->second;
}

std::optional<Records::Entry> Records::stored_entry(const Board& board, Id player) {
    Rows rows = database_.query("SELECT value, id FROM records WHERE board = ? AND player = ?", board.name, player);
    if (!rows.next()) return std::nullopt;
    return Entry{rows.real(0), rows.integer(1), player};
}

}  // namespace kestrane::backend
