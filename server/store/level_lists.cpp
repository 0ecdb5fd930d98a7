#include "server/store/level_lists.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "server/store/name_index.h"

namespace kestrane::backend {
namespace {

/// Likes go above the id in the key of a set sorted by likes: fewest first, then oldest first. A like moves a key
/// by one above the id, which changes the counts of the nodes whose keys hold id bits. The id has 24 bits, 16.7
/// million levels, each with up to as many likes, which the two levels above the keys share in a set sorted by
/// likes: a node of level 2 then holds the keys of one number of likes, and a like changes levels 0 to 2 alone.
constexpr int kIdBits = 24;
constexpr int kKeyBits = 48;
constexpr int kLikesFootBits = kIdBits / 2;
constexpr Key kIdMask = (Key{1} << kIdBits) - 1;
constexpr UnixTime kDay = 24 * 3600;

struct WindowSet {
    Window window;
    LevelSet set;
    UnixTime seconds;
};

constexpr std::array kWindows = {WindowSet{Window::day, LevelSet::day_by_likes, kDay},
                                 WindowSet{Window::week, LevelSet::week_by_likes, 7 * kDay},
                                 WindowSet{Window::month, LevelSet::month_by_likes, 30 * kDay}};

constexpr LevelSet kLikesSets[] = {LevelSet::by_likes, LevelSet::featured_by_likes, LevelSet::day_by_likes,
                                   LevelSet::week_by_likes, LevelSet::month_by_likes};

bool is_sorted_by_likes(LevelSet set) {
    return std::find(std::begin(kLikesSets), std::end(kLikesSets), set) != std::end(kLikesSets);
}

Key likes_key(Id level, int likes) {
    if (level < 0 || level > kIdMask) throw std::range_error("too many levels to sort");
    if (likes < 0 || likes >= 1 << (kKeyBits - kIdBits)) throw std::range_error("too many likes to sort");
    return Key{likes} << kIdBits | level;
}

Key key_in(LevelSet set, const LevelFacts& level) {
    return is_sorted_by_likes(set) ? likes_key(level.id, level.likes) : level.id;
}

Id id_of(Key key) {
    return key & kIdMask;
}

const WindowSet& window_set(Window window) {
    return kWindows[static_cast<size_t>(window)];
}

/// The sets that a level belongs to, but for the windows.
std::vector<LevelSet> sets_of(const LevelFacts& level) {
    std::vector<LevelSet> sets = {LevelSet::by_date, LevelSet::by_likes};
    if (level.starter || level.likes >= kLikesToBeFeatured) {
        sets.insert(sets.end(), {LevelSet::featured_by_date, LevelSet::featured_by_likes});
    }
    if (level.starter || level.likes >= 1) sets.push_back(LevelSet::proven);
    if ((level.starter || level.likes >= 1) && !level.trick) sets.push_back(LevelSet::raceable);
    if (!level.trick) sets.push_back(LevelSet::untricky);
    return sets;
}

/// What moves a level from the likes at which the sets hold it to `likes`, more: its key in each set sorted by
/// likes that holds it, and its entry into the sets that it has come to belong to. Of the windows, `held` tells
/// which hold the level; without it, each window's change holds while the window holds it as the change is made.
std::vector<SetChange> moves_of(const LevelFacts& level, int likes,
                                const std::optional<std::array<bool, std::size(kWindows)>>& held) {
    LevelFacts liked = level;
    liked.likes = likes;
    const auto move = [&](LevelSet set, std::optional<int> window) {
        return SetChange{set,
                         {.from = key_in(set, level), .to = key_in(set, liked), .window = window, .member = level.id}};
    };
    std::vector<SetChange> moves = {move(LevelSet::by_likes, std::nullopt)};
    if (level.starter || level.likes >= kLikesToBeFeatured) moves.push_back(move(LevelSet::featured_by_likes, {}));
    for (size_t i = 0; i < kWindows.size(); ++i) {
        if (!held) {
            moves.push_back(move(kWindows[i].set, static_cast<int>(kWindows[i].window)));
        } else if ((*held)[i]) {
            moves.push_back(move(kWindows[i].set, std::nullopt));
        }
    }
    const std::vector<LevelSet> before = sets_of(level);
    for (const LevelSet which : sets_of(liked)) {
        if (std::find(before.begin(), before.end(), which) == before.end()) {
            moves.push_back({which, {.to = key_in(which, liked)}});
        }
    }
    return moves;
}

/// An array parameter of PostgreSQL, in its text form.
std::string array_of(const std::vector<Id>& ids) {
    return fmt::format("{{{}}}", fmt::join(ids, ","));
}

/// The writes of the lists that a page waits for at most before it is read: the levels marked meanwhile are left to
/// the next.
constexpr int kMostListingsBeforeAPage = 8;

}  // namespace

RankedSet LevelLists::set(LevelSet set) {
    return RankedSet(database_, static_cast<int>(set), kKeyBits, /*distinct=*/true,
                     is_sorted_by_likes(set) ? kLikesFootBits : 8);
}

size_t LevelLists::size(LevelSet set) {
    return this->set(set).size();
}

Id LevelLists::at(LevelSet set, size_t rank) {
    return id_of(this->set(set).at(rank));
}

bool LevelLists::contains(LevelSet set, Id level) {
    return !is_sorted_by_likes(set) && this->set(set).contains(level);
}

size_t LevelLists::rank_of(LevelSet set, Id level) {
    return this->set(set).count_below(level);
}

void LevelLists::refresh(const LevelFilter& filter, const PageRequest& request, UnixTime now) {
    const auto* recent = std::get_if<filter::Recent>(&filter);
    const bool set_by_likes = !std::holds_alternative<filter::ByAuthors>(filter) &&
                              !std::holds_alternative<filter::NameContains>(filter) && request.key == SortKey::likes;
    if (set_by_likes || std::holds_alternative<filter::Featured>(filter)) settle();
    if (recent && request.key == SortKey::likes) sweep(recent->window, now);
}

LevelLists::Page LevelLists::page(const LevelFilter& filter, const PageRequest& request, UnixTime now) {
    const auto* recent = std::get_if<filter::Recent>(&filter);
    const bool by_likes = request.key == SortKey::likes;
    if (std::holds_alternative<filter::All>(filter)) {
        return set_page(by_likes ? LevelSet::by_likes : LevelSet::by_date, request);
    }
    if (std::holds_alternative<filter::Featured>(filter)) {
        return set_page(by_likes ? LevelSet::featured_by_likes : LevelSet::featured_by_date, request);
    }
    if (recent && by_likes) return set_page(window_set(recent->window).set, request);
    if (recent) {
        // The newest levels by date are the end of the whole list.
        const Id first = first_listed_since(now - window_set(recent->window).seconds);
        return set_page(LevelSet::by_date, request, set(LevelSet::by_date).count_below(first));
    }
    if (const auto* authors = std::get_if<filter::ByAuthors>(&filter)) return authors_page(*authors, request);
    return name_page(std::get<filter::NameContains>(filter), request);
}

LevelLists::Page LevelLists::set_page(LevelSet which, const PageRequest& request, size_t floor) {
    RankedSet levels = set(which);
    const size_t size = levels.size();
    Page page{.total = size - std::min(floor, size)};
    if (request.offset >= page.total || request.count == 0) return page;

    const size_t rank = request.order == Order::ascending ? floor + request.offset : size - 1 - request.offset;
    const size_t count = std::min(request.count, page.total - request.offset);
    for (const Key key : levels.keys_from(levels.at(rank), request.order, count)) page.levels.push_back(id_of(key));
    return page;
}

LevelLists::Page LevelLists::authors_page(const filter::ByAuthors& authors, const PageRequest& request) {
    // Each author's levels are few beside the catalogue: the page is merged from the first ones of each.
    const auto wanted = static_cast<std::int64_t>(request.offset + request.count);
    const bool ascending = request.order == Order::ascending;
    std::vector<std::pair<Key, Id>> found;
    Page page;
    for (const Id author : authors.authors) {
        page.total +=
            static_cast<size_t>(database_.integer("SELECT listed FROM players WHERE id = ?1", author).value_or(0));
    }
    // A page past the end reads nothing, however far past it is asked for.
    if (request.offset >= page.total) return page;
    for (const Id author : authors.authors) {
        Rows rows =
            request.key == SortKey::date
                ? (ascending ? database_.query("SELECT id, 0 FROM levels WHERE author = ?1 ORDER BY id LIMIT ?2",
                                               author, wanted)
                             : database_.query("SELECT id, 0 FROM levels WHERE author = ?1 ORDER BY id DESC LIMIT ?2",
                                               author, wanted))
                : (ascending ? database_.query("SELECT id, likes FROM levels WHERE author = ?1 "
                                               "ORDER BY likes, id LIMIT ?2",
                                               author, wanted)
                             : database_.query("SELECT id, likes FROM levels WHERE author = ?1 "
                                               "ORDER BY likes DESC, id DESC LIMIT ?2",
                                               author, wanted));
        while (rows.next()) {
            found.emplace_back(likes_key(rows.integer(0), static_cast<int>(rows.integer(1))), rows.integer(0));
        }
    }
    std::sort(found.begin(), found.end());
    if (!ascending) std::reverse(found.begin(), found.end());
    for (size_t i = request.offset; i < found.size() && page.levels.size() < request.count; ++i) {
        page.levels.push_back(found[i].second);
    }
    return page;
}

LevelLists::Page LevelLists::name_page(const filter::NameContains& name, const PageRequest& request) {
    NameIndex names(database_);
    if (request.key == SortKey::date) {
        return {.total = names.count(name.text),
                .levels = names.page(name.text, request.order, request.offset, request.count)};
    }
    std::vector<Key> found;
    for (const auto& [level, likes] : names.newest_with_likes(name.text, kSearchedMatches))
        found.push_back(likes_key(level, likes));
    std::sort(found.begin(), found.end());
    if (request.order == Order::descending) std::reverse(found.begin(), found.end());
    Page page{.total = found.size()};
    for (size_t i = request.offset; i < found.size() && page.levels.size() < request.count; ++i) {
        page.levels.push_back(id_of(found[i]));
    }
    return page;
}

void LevelLists::add(const LevelFacts& level, std::string_view name) {
    std::vector<LevelSet> joined = sets_of(level);
    for (const WindowSet& window : kWindows) joined.push_back(window.set);
    std::sort(joined.begin(), joined.end());
    std::vector<SetChange> changes;
    for (const LevelSet which : joined) changes.push_back({which, {.to = key_in(which, level)}});
    database_.transaction([&] {
        change_sets(changes, /*last=*/false);
        NameIndex(database_).add(level.id, name);
        database_.run("UPDATE players SET listed = listed + 1 WHERE id = ?1", level.author);
    });
}

void LevelLists::remove(const LevelFacts& level, std::string_view name) {
    database_.transaction([&] {
        for (const LevelSet which : sets_of(level)) set(which).remove(key_in(which, level));
        for (const WindowSet& window : kWindows) set(window.set).remove(key_in(window.set, level));
        NameIndex(database_).remove(level.id, name);
        database_.run("UPDATE players SET listed = listed - 1 WHERE id = ?1", level.author);
    });
}

void LevelLists::like(const LevelFacts& level) {
    // Each window holds the level while it is newer than the window's last sweep, which the change itself checks.
    std::vector<SetChange> changes = moves_of(level, level.likes + 1, std::nullopt);
    std::sort(changes.begin(), changes.end(), [](const SetChange& a, const SetChange& b) { return a.set < b.set; });
    change_sets(changes, /*last=*/true);
}

size_t LevelLists::list_likes(size_t most, bool waiting) {
    size_t taken = 0;
    database_.transaction([&] {
        // The marks are taken first and the levels locked after, in the order of their ids: a like locks its level
        // and then marks it, so it never waits for a mark that this holds, and a level marked again while this
        // moves it waits here for its like.
        std::vector<Id> marked;
        for (Rows rows = waiting ? database_.query("SELECT level FROM unlisted_likes ORDER BY level LIMIT ?1 "
                                                   "FOR UPDATE",
                                                   static_cast<std::int64_t>(most))
                                 : database_.query("SELECT level FROM unlisted_likes ORDER BY level LIMIT ?1 "
                                                   "FOR UPDATE SKIP LOCKED",
                                                   static_cast<std::int64_t>(most));
             rows.next();) {
            marked.push_back(rows.integer(0));
        }
        taken = marked.size();
        if (marked.empty()) return;
        const std::string ids = array_of(marked);
        std::vector<std::pair<LevelFacts, int>> levels;  // as listed, and the likes now
        for (Rows rows = database_.query("SELECT id, listed_likes, likes, starter, trick FROM levels "
                                         "WHERE id = ANY (CAST(?1 AS BIGINT[])) ORDER BY id FOR NO KEY UPDATE",
                                         ids);
             rows.next();) {
            const int likes = static_cast<int>(rows.integer(2));
            const LevelFacts listed{.id = rows.integer(0),
                                    .likes = static_cast<int>(rows.integer(1)),
                                    .starter = rows.integer(3) != 0,
                                    .trick = rows.integer(4) != 0};
            if (likes > listed.likes) levels.emplace_back(listed, likes);
        }
        // Read once the levels are locked: a sweep that locked one of them first has ended, and one that comes
        // after waits for this and then finds their keys moved.
        std::array<Id, std::size(kWindows)> swept{};
        for (Rows rows = database_.query("SELECT span, swept FROM list_windows"); rows.next();) {
            const auto span = static_cast<size_t>(rows.integer(0));
            if (span < swept.size()) swept[span] = rows.integer(1);
        }
        std::vector<SetChange> changes;
        for (const auto& [listed, likes] : levels) {
            std::array<bool, std::size(kWindows)> held{};
            for (size_t i = 0; i < held.size(); ++i) held[i] = listed.id > swept[i];
            for (SetChange& change : moves_of(listed, likes, held)) changes.push_back(change);
        }
        change_sets(changes, /*last=*/false);
        database_.run(
            "UPDATE levels SET listed_likes = likes WHERE id = ANY (CAST(?1 AS BIGINT[])) "
            "AND listed_likes != likes",
            ids);
        database_.commit_with_next();
        database_.run("DELETE FROM unlisted_likes WHERE level = ANY (CAST(?1 AS BIGINT[]))", ids);
    });
    return taken;
}

void LevelLists::settle() {
    if (database_.dialect() != Dialect::postgresql || !database_.integer("SELECT 1 FROM unlisted_likes LIMIT 1")) {
        return;
    }
    for (int listing = 0; listing < kMostListingsBeforeAPage; ++listing) {
        if (list_likes(kLevelsListedAtOnce, /*waiting=*/true) < kLevelsListedAtOnce) return;
    }
}

void LevelLists::change_sets(const std::vector<SetChange>& changes, bool last) {
    std::vector<RankedSet> sets;
    sets.reserve(changes.size());
    std::vector<RankedSet::Change> made;
    made.reserve(changes.size());
    for (const SetChange& change : changes) {
        made.push_back(change.change);
        made.back().set = &sets.emplace_back(set(change.set));
    }
    RankedSet::change_together(database_, made, last);
}

void LevelLists::rebuild(UnixTime now) {
    std::vector<LevelFacts> levels;
    for (Rows rows = database_.query("SELECT id, likes, starter, trick FROM levels ORDER BY id"); rows.next();) {
        levels.push_back({.id = rows.integer(0),
                          .likes = static_cast<int>(rows.integer(1)),
                          .starter = rows.integer(2) != 0,
                          .trick = rows.integer(3) != 0});
    }
    database_.transaction([&] {
        database_.run("DELETE FROM ranked_nodes WHERE tree <= ?1", static_cast<int>(LevelSet::month_by_likes));
        database_.run("UPDATE levels SET listed_likes = likes WHERE listed_likes != likes");
        if (database_.dialect() == Dialect::postgresql) database_.run("DELETE FROM unlisted_likes");
        std::vector<std::vector<Key>> keys(static_cast<size_t>(LevelSet::month_by_likes) + 1);
        for (const LevelFacts& level : levels) {
            for (const LevelSet which : sets_of(level))
                keys[static_cast<size_t>(which)].push_back(key_in(which, level));
        }
        for (const WindowSet& window : kWindows) {
            const Id first = first_listed_since(now - window.seconds);
            for (const LevelFacts& level : levels) {
                if (level.id >= first) keys[static_cast<size_t>(window.set)].push_back(key_in(window.set, level));
            }
            database_.run(
                "INSERT INTO list_windows (span, swept) VALUES (?1, ?2) "
                "ON CONFLICT (span) DO UPDATE SET swept = excluded.swept",
                static_cast<int>(window.window), first - 1);
        }
        for (size_t which = 1; which < keys.size(); ++which) {
            std::sort(keys[which].begin(), keys[which].end());
            set(static_cast<LevelSet>(which)).build(keys[which]);
        }
        NameIndex(database_).rebuild();
        database_.run("UPDATE players SET listed = (SELECT count(*) FROM levels WHERE author = players.id)");
    });
}

void LevelLists::sweep(Window window, UnixTime now) {
    const WindowSet& old = window_set(window);
    const auto swept = [&] {
        return database_.integer("SELECT swept FROM list_windows WHERE span = ?1", static_cast<int>(window))
            .value_or(0);
    };
    if (swept() >= first_listed_since(now - old.seconds) - 1) return;
    database_.transaction([&] {
        // In PostgreSQL another server may sweep at once: it waits here and then finds the sweep done. The levels
        // swept are locked against likes, which move their keys: a like that came first has moved the key that is
        // removed here, and one that comes after finds the level swept.
        if (database_.dialect() == Dialect::postgresql) {
            database_.run("SELECT 1 FROM list_windows WHERE span = ?1 FOR UPDATE", static_cast<int>(window));
        }
        const Id first = first_listed_since(now - old.seconds);
        std::vector<Key> leaving;
        for (Rows rows =
                 database_.dialect() == Dialect::postgresql
                     ? database_.query("SELECT id, listed_likes FROM levels WHERE id > ?1 AND id < ?2 FOR SHARE",
                                       swept(), first)
                     : database_.query("SELECT id, listed_likes FROM levels WHERE id > ?1 AND id < ?2", swept(), first);
             rows.next();) {
            leaving.push_back(likes_key(rows.integer(0), static_cast<int>(rows.integer(1))));
        }
        for (const Key key : leaving) set(old.set).remove(key);
        database_.run(
            "INSERT INTO list_windows (span, swept) VALUES (?1, ?2) "
            "ON CONFLICT (span) DO UPDATE SET swept = excluded.swept",
            static_cast<int>(window), first - 1);
    });
}

Id LevelLists::first_listed_since(UnixTime time) {
    // Ids grow with the time of listing, so the first listed is the lowest.
    if (const auto first =
            database_.integer("SELECT id FROM levels WHERE listed_at >= ?1 ORDER BY listed_at LIMIT 1", time)) {
        return *first;
    }
    return database_.integer("SELECT coalesce(max(id), 0) + 1 FROM levels").value_or(1);
}

}  // namespace kestrane::backend
