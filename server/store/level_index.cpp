/*
 * Answers filtered, sorted pages of levels from three parallel vectors. An entry's position, its
 * place in id order, ties them together: `names_` runs alongside `entries_`, and `by_likes_` holds
 * positions. A query first marks every entry against its filter, then counts or walks the marks.
 * Changes to the index must keep the three in step, and look up a place in `by_likes_` only while
 * the entry's likes agree with it.
 */
#include "server/store/level_index.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace kestrane::backend {
namespace {

constexpr size_t kBitsPerLetter = 6;
// The mask in `marks_of_name` shifts by the bits of a whole name, here 60; a shift by 64 would be
// undefined.
static_assert(kLongestName * kBitsPerLetter < 64);

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Packs a name into one word, without its case, so that a search is a few shifts and compares.
std::uint64_t packed(std::string_view name) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789_";
    std::uint64_t word = 0;
    for (const unsigned char letter : name) {
        // Letters count from 1, so that the zero bits above a short name differ from an "a": "a"
        // packs to 1 and "aa" to 65.
        word = word << kBitsPerLetter | (kAlphabet.find(static_cast<char>(std::tolower(letter))) + 1);
    }
    return word;
}

}  // namespace

size_t LevelIndex::count(const LevelFilter& filter) const {
    return page(filter, {.count = 0}).total;
}

LevelIndex::Page LevelIndex::page(const LevelFilter& filter, const PageRequest& request) const {
    const Marks marked = marks(filter);
    Page page{.total = static_cast<size_t>(std::count(marked.begin(), marked.end(), 1))};

    // With a total of 25, an offset of 20 and a count of 10, this is 25, and matches 20 to 24 are
    // taken. A count of 0 at offset 0 skips the walk.
    const size_t end = std::min(page.total, request.offset + request.count);
    for (size_t step = 0, seen = 0; seen < end; ++step) {
        const size_t place = request.order == Order::ascending ? step : size() - 1 - step;
        const size_t position = request.key == SortKey::likes ? by_likes_[place] : place;
        if (seen >= request.offset && marked[position] != 0) page.levels.push_back(entries_[position].id);
        // Marks are exactly 0 or 1, so adding one counts a match without a branch.
        seen += marked[position];
    }
    return page;
}

std::vector<LevelIndex::Entry> LevelIndex::all(const LevelFilter& filter) const {
    const Marks marked = marks(filter);
    std::vector<Entry> found;
    for (size_t position = 0; position < size(); ++position) {
        if (marked[position] != 0) found.push_back(entries_[position]);
    }
    return found;
}

void LevelIndex::add(const Entry& entry, std::string_view name) {
    const auto position = static_cast<Position>(size());
    entries_.push_back(entry);
    // The entry has to be stored by now, since the search reads its likes through its position.
    by_likes_.insert(place_by_likes(position), position);
    names_.push_back(packed(name));
}

void LevelIndex::remove(Id level) {
    const Position position = position_of(level);
    by_likes_.erase(place_by_likes(position));
    // Later entries are about to move down by one, so the positions that refer to them follow.
    for (Position& other : by_likes_) {
        if (other > position) --other;
    }
    entries_.erase(entries_.begin() + position);
    names_.erase(names_.begin() + position);
}

void LevelIndex::add_like(Id level) {
    const Position position = position_of(level);
    // Taken out before the count changes, because the search finds it by its old likes. With likes
    // of 2, 0 and 1 the order is 1, 2, 0; a like for position 2 makes it 1, 0, 2.
    by_likes_.erase(place_by_likes(position));
    ++entries_[position].likes;
    by_likes_.insert(place_by_likes(position), position);
}

LevelIndex::Marks LevelIndex::marks(const LevelFilter& filter) const {
    const auto where = [this](auto passes) {
        Marks marked(size());
        std::transform(entries_.begin(), entries_.end(), marked.begin(), passes);
        return marked;
    };
    const auto starter_or_liked = [&](int likes) {
        return where([likes](const Entry& entry) { return entry.starter || entry.likes >= likes; });
    };
    const auto listed_since = [&](filter::ListedSince since) {
        return where([since](const Entry& entry) { return entry.listed_at >= since.time; });
    };
    const auto by_authors = [&](const filter::ByAuthors& by) {
        std::vector<std::uint8_t> chosen;  // by player id
        for (const Id author : by.authors) {
            chosen.resize(std::max(chosen.size(), static_cast<size_t>(author) + 1));
            chosen[static_cast<size_t>(author)] = 1;
        }
        // The predicate is passed by value, so it holds a span rather than a copy of the table,
        // which lives until the marks are made.
        return where([chosen = std::span(chosen)](const Entry& entry) {
            const auto author = static_cast<size_t>(entry.author);
            return author < chosen.size() && chosen[author] != 0;
        });
    };
    return std::visit(Overloaded{[&](filter::All) { return Marks(size(), 1); },
                                 [&](filter::Featured) { return starter_or_liked(kLikesToBeFeatured); },
                                 [&](filter::Proven) { return starter_or_liked(1); },
                                 [&](const filter::NameContains& name) { return marks_of_name(name.text); },
                                 listed_since, by_authors},
                      filter);
}

// Slides the text along each name, one letter per shift. "ab" packs to 66 with a 12-bit mask, and
// "cab", 12354, matches at once in its low 12 bits. An empty text has a zero mask and matches
// every name.
LevelIndex::Marks LevelIndex::marks_of_name(std::string_view text) const {
    const std::uint64_t wanted = packed(text);
    const std::uint64_t mask = (std::uint64_t{1} << text.size() * kBitsPerLetter) - 1;
    const size_t places = kLongestName - text.size() + 1;
    Marks marked(size());
    std::transform(names_.begin(), names_.end(), marked.begin(), [=](std::uint64_t name) {
        bool found = false;
        for (size_t place = 0; place < places; ++place, name >>= kBitsPerLetter) found |= (name & mask) == wanted;
        return found;
    });
    return marked;
}

// A binary search, which relies on ids rising. The level must be present: otherwise this is the
// place of the next higher id, or the size.
LevelIndex::Position LevelIndex::position_of(Id level) const {
    const auto entry = std::partition_point(entries_.begin(), entries_.end(), [&](auto& e) { return e.id < level; });
    return static_cast<Position>(entry - entries_.begin());
}

// Finds where a position stands or belongs. Equal likes are ordered by position, so no two keys
// are the same and the place is exact.
std::vector<LevelIndex::Position>::iterator LevelIndex::place_by_likes(Position position) {
    const auto sort_key = [this](Position p) { return std::pair(entries_[p].likes, p); };
    return std::partition_point(by_likes_.begin(), by_likes_.end(),
                                [&](Position other) { return sort_key(other) < sort_key(position); });
}

}  // namespace kestrane::backend
