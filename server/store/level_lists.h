// What the level lists filter and sort by, as ranked sets in the database, so that a page costs its rows and a
// logarithm of the catalogue at any offset, and every server on the database sees the same lists.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "server/store/ranked_set.h"

namespace kestrane::backend {

inline constexpr size_t kLongestName = 10;
inline constexpr int kLikesToBeFeatured = 10;
/// A search sorted by likes ranks the newest matches only, so that a short text costs no more than a long one.
inline constexpr size_t kSearchedMatches = 300;
/// The marked levels that one write of the lists takes up at most (see `LevelLists::list_likes`).
inline constexpr size_t kLevelsListedAtOnce = 256;

/// The lists of the last day, week and month.
enum class Window { day, week, month };

namespace filter {

struct All {};

/// Starter levels and much-liked ones.
struct Featured {};

struct Recent {
    Window window;
};

struct ByAuthors {
    std::vector<Id> authors;
};

/// Ignores case. The text is a name.
struct NameContains {
    std::string text;
};

}  // namespace filter

using LevelFilter =
    std::variant<filter::All, filter::Featured, filter::Recent, filter::ByAuthors, filter::NameContains>;

enum class SortKey { date, likes };

struct PageRequest {
    SortKey key = SortKey::date;
    Order order = Order::descending;
    size_t offset = 0, count = 0;
};

/// The sets that lists and draws use; their numbers are stored.
enum class LevelSet {
    by_date = 1,
    by_likes,
    featured_by_date,
    featured_by_likes,
    /// Starter levels and liked ones. Players like a level after finishing it, so these can be finished.
    proven,
    /// Proven levels that are no trick levels, which have no time to race for.
    raceable,
    untricky,
    day_by_likes,
    week_by_likes,
    month_by_likes,
};

/// What decides the lists that a level is in.
struct LevelFacts {
    Id id = 0, author = 0;
    int likes = 0;
    bool starter = false, trick = false;
};

/// A change to one of the sets.
struct SetChange {
    LevelSet set;
    RankedSet::Change change;
};

class LevelLists {
public:
    struct Page {
        size_t total = 0;
        std::vector<Id> levels;
    };

    explicit LevelLists(Database& database) : database_(database) {}

    size_t size(LevelSet set = LevelSet::by_date);
    /// In ascending order, from 0; the rank must be below the size.
    Id at(LevelSet set, size_t rank);
    /// Of a set sorted by date.
    bool contains(LevelSet set, Id level);
    size_t rank_of(LevelSet set, Id level);
    /// Takes up the likes that the lists have not, for a page sorted by likes or of the featured levels, and clears
    /// out of a window the levels that have grown too old for it, which a page of the window sorted by likes needs.
    /// Not inside a snapshot.
    void refresh(const LevelFilter& filter, const PageRequest& request, UnixTime now);
    /// Best read in a snapshot, after `refresh`.
    Page page(const LevelFilter& filter, const PageRequest& request, UnixTime now);

    void add(const LevelFacts& level, std::string_view name);
    void remove(const LevelFacts& level, std::string_view name);
    /// Of the level before the like is counted, in SQLite, whose writers take turns. The last write of its
    /// transaction.
    void like(const LevelFacts& level);
    /// In PostgreSQL a like marks its level, and this moves up to `most` marked levels to their likes in every set,
    /// in one write, which changes the nodes that their moves share once: a like then locks its level's row alone,
    /// and the lists, which every like of a level would lock in turn, are locked once for many. A `waiting` call
    /// waits for the levels that another is moving, so that a page after it sees every like counted before;
    /// otherwise those are left to the other. Gives the marked levels taken.
    size_t list_likes(size_t most, bool waiting);
    /// Fills the sets from the levels' table.
    void rebuild(UnixTime now);

private:
    RankedSet set(LevelSet set);
    /// Made together; `last` when nothing follows them in the transaction.
    void change_sets(const std::vector<SetChange>& changes, bool last);
    void sweep(Window window, UnixTime now);
    /// Every like counted before, taken up by the lists.
    void settle();
    Id first_listed_since(UnixTime time);
    Page set_page(LevelSet set, const PageRequest& request, size_t floor = 0);
    Page authors_page(const filter::ByAuthors& authors, const PageRequest& request);
    Page name_page(const filter::NameContains& name, const PageRequest& request);

    Database& database_;
};

}  // namespace kestrane::backend
