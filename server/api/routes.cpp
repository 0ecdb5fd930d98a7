#include "server/api/routes.h"

#include <utility>

#include "server/api/failure_log.h"
#include "server/api/handlers.h"

namespace kestrane::backend {
namespace {

/// Requests that act as a player need the cookie of a sign-in, and are refused before their body is read
/// without one. A request of `signed_in_by_write`, which has no body, is checked by its handler's write in the
/// write's own statement, which spares the request a trip to the database while it holds a connection.
enum class Access { anyone, signed_in, signed_in_by_write };

struct Route {
    std::string_view path;  ///< under the base; one that ends in "/" is a folder of downloads
    Response (*handler)(const Call&);
    Method method = Method::post;
    Access access = Access::anyone;

    bool matches(std::string_view other) const { return path.ends_with('/') ? other.starts_with(path) : other == path; }
};

constexpr Route kRoutes[] = {
    {"scr/get_ver.php", clock_and_build, Method::get},
    {"scr/add_online.php", mark_online},
    {"scr/get_died.php", count_deaths},
    {"scr/add_died.php", add_death},
    {"scr/get_mode_select.php", count_levels},

    {"scr/find_nick.php", is_nick_taken},
    {"scr/nick_r.php", register_player},
    {"scr/find_nick_pass.php", sign_in},
    {"scr/get_global_score.php", get_experience},
    {"scr/add_global_score.php", add_own_or_authors_experience, Method::post, Access::signed_in},
    {"add_global_score.php", add_own_experience, Method::post, Access::signed_in},
    {"get_highscores_score.php", top_players},

    {"scr/add_time.php", add_time, Method::post, Access::signed_in},
    {"scr/add_score.php", add_score, Method::post, Access::signed_in},
    {"scr/get_table.php", ranks_around_player},
    {"scr/get_highscores.php", best_results},

    {"scr/find_lev_name.php", is_level_name_taken},
    {"new_img.php", upload_picture, Method::post, Access::signed_in},
    {"new_lev.php", upload_level, Method::post, Access::signed_in},
    {"scr/new_lev.php", confirm_level, Method::post, Access::signed_in},
    {"pl.php", remove_by_key_with_password, Method::post, Access::signed_in},
    {"gts/name.php", remove_by_name_with_password, Method::post, Access::signed_in},
    {"scr/del_lev_name.php", remove_by_name, Method::post, Access::signed_in},
    {"del_lev.php", remove_by_key, Method::post, Access::signed_in},

    {"scr/get_lev_data.php", list_all},
    {"scr/get_lev_data_featured.php", list_featured},
    {"scr/get_lev_data_today.php", list_of_day},
    {"scr/get_lev_data_week.php", list_of_week},
    {"scr/get_lev_data_month.php", list_of_month},
    {"scr/get_lev_data_anytime.php", list_all},
    {"scr/get_lev_data_find_user.php", list_by_author},
    {"scr/get_lev_data_find_follower.php", list_by_authors},
    {"scr/get_lev_data_find.php", list_by_name},
    {"scr/get_lev_data_random.php", challenge_level},
    {"scr/add_likes.php", like_level, Method::post, Access::signed_in_by_write},
    {"lev/", download_level, Method::get},
    {"lev_im/", download_picture, Method::get},
    {"g_my.php", own_levels},
    {"rate/", count_likes, Method::get},

    {"scr/get_online_level.php", current_race_level},
    {"get_online_level_next.php", next_race_level},
    {"scr/get_onlinebest.php", count_racers},
    {"add_time_online.php", add_race_time, Method::post, Access::signed_in},
    {"scr/get_table_online.php", ranks_around_player},
    {"scr/get_highscores_online.php", best_results},
    {"sh/", download_ghost, Method::get},
};

/// The sender that `screen` found for the request that it saw last on this thread, which its handler need not ask
/// the database for again. The cookie is compared as well as the request's place, which another request may take
/// once this one is over: a match is then the same sign-in, whose player is the same.
struct Screened {
    const Request* request = nullptr;
    std::string cookie;
    Player player;
};

thread_local Screened last_screened;

const std::string* cookie_of(const Request& request) {
    const auto found = request.cookies.find(kCookieName);
    return found == request.cookies.end() ? nullptr : &found->second;
}

/// Taken once: the next request on the thread is screened anew.
std::optional<Player> take_screened(const Request& request) {
    Screened screened = std::exchange(last_screened, {});
    const std::string* cookie = cookie_of(request);
    if (screened.request != &request || cookie == nullptr || *cookie != screened.cookie) return std::nullopt;
    return std::move(screened.player);
}

/// The sender of a request that needs a sign-in; of one that comes unscreened, as every request without a body does,
/// looked up with the store that its handler then takes over, so that the request waits for a store once. A handler
/// of a body reads it before it needs a store, which is not held for it meanwhile.
std::optional<Player> sender_of(Service& service, const Request& request, const Route& route, std::string_view path) {
    std::optional<Player> sender = take_screened(request);
    if (sender || route.access == Access::anyone) return sender;
    if (route.access == Access::signed_in_by_write && request.body.empty()) return sender;
    StorePool::Lease store = service.store();
    sender = Call(service, request, path).sender(*store);
    if (request.body.empty()) service.hand_on(std::move(store));
    return sender;
}

/// The client may ask again in a moment (the answer says when): the database is down, or stalled, or the request's
/// turn on it did not come soon enough.
[[noreturn]] void refuse_for_now(const DatabaseUnavailable& error) {
    log_failure(error.what());
    throw Refusal(Status::unavailable, "the database is unavailable; try again");
}

const Route* find_route(const Request& request, std::string_view& path) {
    if (!request.path.starts_with(kBasePath)) return nullptr;
    path = std::string_view(request.path).substr(kBasePath.size());
    for (const Route& route : kRoutes) {
        if (route.matches(path)) return &route;
    }
    return nullptr;
}

}  // namespace

Response route(Service& service, const Request& request) {
    std::string_view path;
    const Route* route = find_route(request, path);
    if (route == nullptr) throw Refusal(Status::not_found, "not found");
    if (route->method != request.method) throw Refusal(Status::method_not_allowed, "wrong method");
    const std::unique_ptr<Service, void (*)(Service*)> given_back(&service,
                                                                  [](Service* left) { left->give_back_handed_on(); });
    const WatchedClient watched(request.socket);
    try {
        std::optional<Player> sender = sender_of(service, request, *route, path);
        return route->handler(Call(service, request, path.substr(route->path.size()), std::move(sender)));
    } catch (const Refusal&) {
        throw;
    } catch (const DatabaseUnavailable& error) {
        refuse_for_now(error);
    } catch (const std::exception& error) {
        // Nothing of the request is logged: its query may hold a password.
        log_failure(error.what());
        throw Refusal(Status::internal_error, "internal error");
    }
}

Screening screen(Service& service, const Request& head) {
    std::string_view path;
    const Route* route = find_route(head, path);
    last_screened = {};
    if (route == nullptr || route->access == Access::anyone) return {};
    const WatchedClient watched(head.socket);
    try {
        Player sender = Call(service, head, path).sender();
        last_screened = {.request = &head, .cookie = *cookie_of(head), .player = sender};
        return {.account = std::move(sender.nick)};
    } catch (const Refusal& refusal) {
        return {.refusal = Response{refusal.what(), refusal.status}};
    } catch (const DatabaseUnavailable& error) {
        try {
            refuse_for_now(error);
        } catch (const Refusal& refusal) {
            return {.refusal = Response{refusal.what(), refusal.status}};
        }
    }
}

}  // namespace kestrane::backend
