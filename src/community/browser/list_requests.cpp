/*
 * Turns the list chosen in the game state into a server request and the reply into numbered rows.
 * It also decides when a page turn needs another window and sends the two requests that remove a
 * level. Nothing is stored here: LevelList keeps the rows and passes in the anchor.
 */
#include "community/browser/list_requests.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/files/number_text.h"
#include "shell/furniture/tile_pages.h"

namespace kestrane::community {
namespace {

constexpr int kPage = TilePages::kTilesPerPage;
// Five pages of six: the current one and two on either side, which is also what kWindowReach in
// the level list counts on.
constexpr int kWindowRows = 30;
/// Far more than any server holds; it keeps the arithmetic on level numbers within an `int`.
constexpr int kMostLevels = 100'000'000;

// Indexed by the value of Period, so the order must follow that enum.
constexpr std::string_view kPeriodScripts[] = {"_today", "_week", "_month", "_anytime"};

struct Query {
    std::string_view script;
    // Empty when the list needs no filter; the request then has no "f" at all.
    std::optional<std::string> filter;
};

Query query_of(const GameState& gWS, const std::vector<std::string>& followed_authors) {
    switch (gWS.sort_by) {
        case SortBy::top: return {kPeriodScripts[static_cast<int>(gWS.uploaded)]};
        case SortBy::featured: return {"_featured"};
        case SortBy::own: return {"_find_user", gWS.nick};
        case SortBy::author: return {"_find_user", gWS.user_nick};
        case SortBy::followed: return {"_find_follower", fmt::format("'{}'", fmt::join(followed_authors, "','"))};
        case SortBy::search: {
            std::string text = gWS.find;
            // Turns "big hill" into "big_hill". The character is taken as unsigned because
            // std::isspace is undefined for negative values.
            std::replace_if(
                text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }, '_');
            return {"_find", text};
        }
        default: return {};
    }
}

int first_level_of(int page) {
    return std::max(1, (page - 1) * kPage + 1);
}

}  // namespace

/// A number of levels, which no server has more of than the most.
std::optional<int> levels_in(const Json& cell) {
    // An empty optional compares less than any number, so a cell that is no whole number fails the
    // first test below.
    const std::optional<int> levels = whole_number(cell.as_number());
    return levels >= 0 && levels <= kMostLevels ? levels : std::nullopt;
}

std::optional<LevelPage> decode_level_page(const std::string& reply) {
    const Json json = parse_reply(reply);
    if (json.items().empty()) return std::nullopt;
    // The check for an empty reply must come first, since back() needs at least one item.
    const std::optional<int> total = levels_in(json[0]), offset = levels_in(json.items().back());
    if (!total || !offset) return std::nullopt;
    LevelPage page{*total};
    // With offset 12, place 1 is level 13. A place without a usable row is skipped, but a row with
    // a value out of range rejects the whole reply.
    for (int place = 1; place <= kWindowRows; ++place) {
        auto row = level_row_from(json[place]);
        if (row) {
            page.rows[*offset + place] = std::move(*row);
        } else if (row.error() == RowFault::out_of_range) {
            return std::nullopt;
        }
    }
    return page;
}

Request window_request(const GameState& gWS, const std::vector<std::string>& followed_authors, int anchor) {
    const Query query = query_of(gWS, followed_authors);
    Request request = Request::post(fmt::format("scr/get_lev_data{}.php?", query.script)).param("t", "levels");
    if (query.filter) request.param("f", *query.filter);
    return request.param("c", gWS.sort_by == SortBy::top ? "likes" : "date")
        .param("n", "DESC")
        .param("s", std::max(0, anchor - 2 * kPage))
        .param("l", kWindowRows);
}

std::optional<int> anchor_after_turn(int from_page, int to_page, const std::function<bool(int)>& is_loaded) {
    const bool forward = to_page > from_page;
    // A turn from page 3 to 4 looks for level 37, the first of page 7. If it is missing the anchor
    // is 42, which brings levels 31 to 60. A turn from 10 to 9 looks for level 31 and otherwise
    // gives 24, which brings 13 to 42. Near the start the level is held at 1.
    if (is_loaded(first_level_of(from_page + (forward ? 4 : -4)))) return std::nullopt;
    return std::max(0, kPage * (from_page + (forward ? 4 : -6)));
}

void request_removal(Server& server, const LevelRow& level, Defect defect, std::string_view nick,
                     std::string_view removal_password) {
    // The defect decides the scripts, the order and whether the password goes along: files first
    // for a level missing on the server, the listing first for one without its vehicle.
    const bool missing = defect == Defect::missing_on_server;
    Request files = Request::post(missing ? "pl.php?" : "/del_lev.php?");
    files.param("n", level.name).param("u", nick).param("a", level.key().value());
    Request listing = Request::post(missing ? "gts/name.php?" : "/scr/del_lev_name.php?");
    listing.param("f", level.name).param("t", "levels");

    if (missing) {
        server.send(files.password("pass", removal_password));
        server.send(listing.password("pass", removal_password));
    } else {
        server.send(listing);
        server.send(files);
    }
}

}  // namespace kestrane::community
