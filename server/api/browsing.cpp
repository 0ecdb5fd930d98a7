// Finding published levels: lists, draws, downloads and likes.
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "server/api/handlers.h"
#include "server/store/draws.h"
#include "server/validation.h"

namespace kestrane::backend {
namespace {

constexpr int kLongestPage = 30;
constexpr int kFarthestOffset = 1'000'000'000;
constexpr UnixTime kDay = 24 * 3600;
constexpr std::string_view kPictureExtension = ".jpg";

/// The game numbers a challenge's steps 149, 139, ... 9.
constexpr int kFirstStepNumber = 149;
constexpr int kStepNumberSpacing = 10;

/// The older own-levels list shows every level of its author on one screen of pages.
constexpr size_t kMostOwnLevels = 1000;

/// Authors in one list of those a player follows, the first named: each costs a look-up and a read of their
/// levels. The game names the most recently followed first.
constexpr size_t kMostFollowedAuthors = 100;

/// The game asks for the next level from just before a round ends until just after the next has begun.
constexpr UnixTime kNextRoundGrace = 15;

/// [total, rows..., "offset"]
Response list(const Call& call, Store& store, const LevelFilter& filter) {
    call.expect_level_table();
    const PageRequest request{.key = call.one_of("c", {"date", "likes"}) == "date" ? SortKey::date : SortKey::likes,
                              .order = call.order("n"),
                              .offset = static_cast<size_t>(call.whole_number("s", 0, kFarthestOffset)),
                              .count = static_cast<size_t>(call.whole_number("l", 1, kLongestPage))};

    const ListedPage page = store.levels.page(filter, request, call.now);
    std::vector<std::string> elements = {std::to_string(page.total)};
    for (const Listing& level : page.levels) elements.push_back(level_row(level));
    elements.push_back(fmt::format(R"("{}")", request.offset));
    return array_reply(elements);
}

Response list(const Call& call, const LevelFilter& filter) {
    return list(call, *call.service.store(), filter);
}

filter::ByAuthors authors_named(Store& store, const std::vector<std::string_view>& nicks) {
    filter::ByAuthors filter;
    for (const std::string_view nick : nicks) {
        if (const auto author = store.players.find(nick)) filter.authors.push_back(author->id);
    }
    return filter;
}

Response list_by_nicks(const Call& call, const std::vector<std::string_view>& nicks) {
    const auto store = call.service.store();
    return list(call, *store, authors_named(*store, nicks));
}

/// Reads 'ann','bob'; a nick named again is left out, and so are those past the first `kMostFollowedAuthors`.
std::optional<std::vector<std::string_view>> parse_quoted_nicks(std::string_view text) {
    constexpr std::string_view kSeparator = "','";
    if (text.size() < 2 || !text.starts_with('\'') || !text.ends_with('\'')) return std::nullopt;
    text = text.substr(1, text.size() - 2);

    std::vector<std::string_view> nicks;
    for (size_t start = 0; start <= text.size();) {
        const std::string_view nick = text.substr(start, text.find(kSeparator, start) - start);
        if (!is_name(nick)) return std::nullopt;
        start += nick.size() + kSeparator.size();
        if (nicks.size() < kMostFollowedAuthors && std::find(nicks.begin(), nicks.end(), nick) == nicks.end()) {
            nicks.push_back(nick);
        }
    }
    return nicks;
}

/// ["hh:mm:ss", row]
Response race_level(const Call& call, Round round) {
    const auto level = call.service.store()->race.level(round);
    if (!level) throw Refusal(Status::not_found, "no level to race on");
    const UnixTime second = call.now % kDay;
    const std::string clock = fmt::format(R"("{:02}:{:02}:{:02}")", second / 3600, second / 60 % 60, second % 60);
    return array_reply({clock, level_row(*level)});
}

[[noreturn]] void refuse_missing_level() {
    throw Refusal(Status::not_found, "no such level");
}

/// Larger files are sent a piece at a time, each read from the store once the client has taken the last, so that a
/// client that does not read holds a piece and not the file. It is the size of a piece, what the server holds for
/// an answer without counting it.
constexpr size_t kLargestWholeFile = 16 << 10;

/// Empty when the level has gone or the file is empty.
Response file_reply(const Call& call, Store& store, Id level, LevelFile file) {
    const size_t size = store.levels.file_size(level, file).value_or(0);
    Response reply{.content_type = file == LevelFile::picture ? "image/jpeg" : "text/plain; charset=utf-8"};
    if (size <= kLargestWholeFile) {
        reply.body = file == LevelFile::text ? store.levels.text(level) : store.levels.picture(level);
        return reply;
    }
    reply.pieces = std::make_shared<const Pieces>(
        Pieces{.size = size, .read = [&service = call.service, level, file](size_t offset, size_t count) {
                   return service.store()->levels.file_piece(level, file, offset, count);
               }});
    return reply;
}

}  // namespace

Response list_all(const Call& call) {
    return list(call, filter::All{});
}

Response list_featured(const Call& call) {
    return list(call, filter::Featured{});
}

Response list_of_day(const Call& call) {
    return list(call, filter::Recent{Window::day});
}

Response list_of_week(const Call& call) {
    return list(call, filter::Recent{Window::week});
}

Response list_of_month(const Call& call) {
    return list(call, filter::Recent{Window::month});
}

Response list_by_author(const Call& call) {
    return list_by_nicks(call, {call.name("f")});
}

Response list_by_authors(const Call& call) {
    const auto nicks = parse_quoted_nicks(call.text("f"));
    if (!nicks) refuse_value("f");
    return list_by_nicks(call, *nicks);
}

Response own_levels(const Call& call) {
    const auto store = call.service.store();
    const auto author = store->players.find(call.name("n"));
    if (!author) return {"0"};
    const PageRequest newest{.key = SortKey::date, .order = Order::descending, .count = kMostOwnLevels};
    const ListedPage page = store->levels.page(filter::ByAuthors{{author->id}}, newest, call.now);
    // Each line's first character is not the key's.
    std::string reply = std::to_string(page.levels.size());
    for (const Listing& level : page.levels) reply += "\n/" + level.key.text();
    return {reply};
}

Response list_by_name(const Call& call) {
    return list(call, filter::NameContains{call.name("f")});
}

Response challenge_level(const Call& call) {
    call.expect_level_table();
    call.one_of("c", {"date"});
    const int step = (kFirstStepNumber - call.whole_number("n", 0, kFirstStepNumber)) / kStepNumberSpacing;

    const auto store = call.service.store();
    const auto level = draw_challenge_level(store->levels.lists(), static_cast<size_t>(step));
    if (!level) refuse_missing_level();
    return array_reply({level_row(store->levels.get(*level))});
}

Response current_race_level(const Call& call) {
    return race_level(call, round_at(call.now));
}

Response next_race_level(const Call& call) {
    return race_level(call, round_at(call.now - kNextRoundGrace) + 1);
}

Response download_level(const Call& call) {
    // The editor polls by name instead of by key while it publishes; any answer will do for that.
    const auto key = parse_level_key(call.file_name);
    const auto store = call.service.store();
    const auto level = key ? store->levels.find(key->name) : std::nullopt;
    if (!level || level->key != *key) refuse_missing_level();
    return file_reply(call, *store, level->id, LevelFile::text);
}

Response download_picture(const Call& call) {
    std::string_view name = call.file_name;
    if (!name.ends_with(kPictureExtension)) refuse_missing_level();
    name.remove_suffix(kPictureExtension.size());
    if (!is_name(name)) refuse_missing_level();

    const auto store = call.service.store();
    const auto level = store->levels.find(name);
    Response picture = level ? file_reply(call, *store, level->id, LevelFile::picture) : Response{};
    if (picture.body.empty() && !picture.pieces) throw Refusal(Status::not_found, "no such picture");
    return picture;
}

Response count_likes(const Call& call) {
    const auto key = parse_level_key(call.file_name);
    const auto store = call.service.store();
    const auto level = key ? store->levels.find(key->name) : std::nullopt;
    if (!level || level->key != *key) refuse_missing_level();
    return {std::to_string(level->likes)};
}

Response like_level(const Call& call) {
    const auto store = call.service.store();
    const std::optional<std::string> sign_in = call.sign_in_hash();
    if (!sign_in) refuse_unsigned();
    const std::string* name = nullptr;
    try {
        name = &call.name("n");
    } catch (const Refusal&) {
        call.sender(*store);  // a sender who is not signed in hears of that first, as from every other write
        throw;
    }
    switch (store->levels.like(*name, {.token_hash = *sign_in, .now = call.now})) {
        case Liking::liked: return done();
        case Liking::no_level: refuse_missing_level();
        case Liking::unsigned_sender: refuse_unsigned();
    }
    throw std::logic_error("a like that ended no known way");
}

}  // namespace kestrane::backend
