// What the level lists filter and sort by, in memory. Every list needs a total and a page at any offset,
// which SQL finds by walking the whole table; a pass over these small entries is far quicker.
#pragma once

#include <variant>
#include <vector>

#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

inline constexpr size_t kLongestName = 10;
inline constexpr int kLikesToBeFeatured = 10;

namespace filter {

struct All {};

/// Starter levels and much-liked ones.
struct Featured {};

/// Starter levels and liked ones. Players like a level after finishing it, so these can be finished.
struct Proven {};

struct ListedSince {
    UnixTime time;
};

struct ByAuthors {
    std::vector<Id> authors;
};

/// Ignores case. The text is no longer than a name.
struct NameContains {
    std::string text;
};

}  // namespace filter

using LevelFilter = std::variant<filter::All, filter::Featured, filter::Proven, filter::ListedSince, filter::ByAuthors,
                                 filter::NameContains>;

enum class SortKey { date, likes };

struct PageRequest {
    SortKey key = SortKey::date;
    Order order = Order::descending;
    size_t offset = 0, count = 0;
};

class LevelIndex {
public:
    struct Entry {
        Id id, author;
        UnixTime listed_at;
        int likes;
        bool starter, trick;
    };

    struct Page {
        size_t total = 0;
        std::vector<Id> levels;
    };

    size_t size() const { return entries_.size(); }
    size_t count(const LevelFilter& filter) const;
    Page page(const LevelFilter& filter, const PageRequest& request) const;
    /// Oldest first.
    std::vector<Entry> all(const LevelFilter& filter) const;

    /// Ids must come in rising order.
    void add(const Entry& entry, std::string_view name);
    void remove(Id level);
    void add_like(Id level);

private:
    using Position = std::uint32_t;
    using Marks = std::vector<std::uint8_t>;  ///< 1 for each entry that a filter lets through

    Marks marks(const LevelFilter& filter) const;
    Marks marks_of_name(std::string_view text) const;
    Position position_of(Id level) const;
    std::vector<Position>::iterator place_by_likes(Position position);

    std::vector<Entry> entries_;        ///< oldest first
    std::vector<Position> by_likes_;    ///< fewest first, then oldest first
    std::vector<std::uint64_t> names_;  ///< of the entries, each packed into one word
};

}  // namespace kestrane::backend
