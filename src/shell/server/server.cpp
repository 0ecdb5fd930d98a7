/*
 * Turns the game's questions to its server into requests, and the replies into typed answers. A
 * typed method builds a `Request` and passes it with a decoder to `ask`, which goes through
 * `send_reading`, or passes it with a file check to `download`. Both add the base address and the
 * shared headers only at that moment, so a change to `conventions` or to the site's address
 * reaches the next request. A spoilt request goes to the network's `refuse` in place of being
 * sent. The probes are separate: their answers arrive through `poll`, which has to be called each
 * frame.
 */
#include "shell/server/server.h"

#include "level_file/level_file.h"
#include "platform/core/console.h"
#include "platform/display/bitmap.h"
#include "platform/files/settings.h"
#include "platform/files/system.h"

namespace kestrane {
namespace {

constexpr std::string_view kLevelFolder = "/lev/";
constexpr std::string_view kPictureFolder = "/lev_im/";
constexpr char kSpoiltRequest[] = "a name would lead out of its folder";

// For `Headers::shared` the request stays untouched, and `build` fills in the shared headers
// later.
Request with(Headers headers, Request request) {
    if (headers == Headers::none) request.without_headers();
    return request;
}

// The folder is a parameter because the first request goes to "scr/" and the repeated one to the
// conventions' counter folder.
Request experience_request(const std::string& folder, std::string_view nick) {
    return Request::post(folder + "get_global_score.php?").param("n", nick).final_ampersand();
}

// Never gives nothing, so an unexpected text counts as a refusal and not as a malformed reply. The
// comparison is exact: "True" or "true" with a line break after it is false.
std::optional<bool> decode_acceptance(const std::string& reply) {
    return reply == "true";
}

// The text is only tested here and handed on whole; the caller parses it.
std::optional<std::string> decode_level(const std::string& reply) {
    if (!reads_as_level(reply)) return std::nullopt;
    return reply;
}

// Gives the bytes still encoded; the caller has to decode them.
std::optional<std::string> decode_picture_file(const std::string& reply) {
    if (!may_decode(reply)) return std::nullopt;
    return reply;
}

}  // namespace

Request sign_in_request(std::string_view nick, std::string_view password) {
    return Request::post("scr/find_nick_pass.php?").param("n", nick).password("p", password);
}

// The header list and the reachability address are filled in here once, but stay open to change
// through `conventions`. The settings, the clock and the site's address are kept as references and
// read when they are needed.
Server::Server(Network& network, const Settings& settings, const System& system, const std::string& url_site)
    : conventions{.headersSite = {{"Content-Type", "application/x-www-form-urlencoded"},
                                  {"Accept-Language", "en-US"},
                                  {"User-Agent", settings.user_agent}},
                  .reachability_address = settings.server},
      network_(network),
      settings_(settings),
      system_(system),
      url_site_(url_site),
      probes_(network) {}

ProbeHandle Server::is_online(Lifetime owner, ProbeHandler on_answer) {
    return probes_.start(std::move(owner), settings_.probe_address(), std::move(on_answer));
}

ProbeHandle Server::isRechable(Lifetime owner, ProbeHandler on_answer) {
    // Without an address it always says yes, and as late as any other answer.
    const std::string address = conventions.reachability_address.value_or("");
    // The handler holds its own copy of the address, so its answer depends on what was probed even
    // if `conventions` changes before the probe ends. An empty address still goes through a probe,
    // which keeps the answer from arriving inside this call; its result is then ignored.
    return probes_.start(std::move(owner), address, [on_answer = std::move(on_answer), address](bool connected) {
        if (address.empty()) return on_answer(true);
        console::print(connected ? "Internet access is available" : "Internet access is not available");
        on_answer(connected);
    });
}

void Server::poll() {
    probes_.poll();
}

void Server::wait_until_idle() {
    probes_.wait_until_idle();
}

// Handles both outcomes in one place: the handler goes along to `refuse` as well, so a caller
// needs no check of its own for a spoilt request.
RequestHandle Server::send(Lifetime owner, const Request& request, ReplyHandler on_reply) {
    const std::optional<HttpRequest> built = build(request);
    if (!built) return network_.refuse(std::move(owner), kSpoiltRequest, std::move(on_reply));
    return network_.send(std::move(owner), *built, std::move(on_reply));
}

RequestHandle Server::send_reading(Lifetime owner, const Request& request, ReplyReading reading) {
    const std::optional<HttpRequest> built = build(request);
    if (!built) return network_.refuse(std::move(owner), kSpoiltRequest, std::move(reading));
    return network_.send(std::move(owner), *built, std::move(reading));
}

std::optional<HttpRequest> Server::build(const Request& request) const {
    std::optional<HttpRequest> built = request.build(url_site_, conventions.headersSite);
    // Only the built request tells whether it is confidential, so it is built once for the site
    // and, if need be, again for the other base. The second build starts from the untouched
    // `Request`, so the two bases never end up joined. With no confidential base set, a password
    // goes to the site's own address.
    if (built && built->confidential && conventions.confidential_base) {
        built = request.build(*conventions.confidential_base, conventions.headersSite);
    }
    return built;
}

void Server::send(const Request& request) {
    // The empty owner and handler select the overload with three arguments.
    send({}, request, {});
}

RequestHandle Server::download(Lifetime owner, const Request& request, Path file, FileCheck is_fit,
                               AnswerHandler<Path> on_answer) {
    // The path is copied into the handler because the original is moved into the network's call
    // below. The handler may be empty, as it is by default, so it is tested before the call.
    auto on_reply = [file, on_answer = std::move(on_answer)](const HttpReply& reply) {
        const std::optional<ServerError> error = error_of(reply);
        if (on_answer) on_answer(error ? Answer<Path>(*error) : Answer<Path>(file));
    };
    const std::optional<HttpRequest> built = request.build(url_site_, conventions.headersSite);
    if (!built) return network_.refuse(std::move(owner), kSpoiltRequest, std::move(on_reply));
    return network_.download(std::move(owner), *built, std::move(file), is_fit, std::move(on_reply));
}

// A `double` matches the numeric `param`, and holds whole seconds exactly up to 2^53.
double Server::unix_time() const {
    return static_cast<double>(system_.unix_time());
}

// The password parameter marks the request confidential, so `build` may choose another base for
// it. An answer of false means that the server replied with something other than "true"; a failed
// transfer arrives as an error.
RequestHandle Server::check_sign_in(Lifetime owner, std::string_view nick, std::string_view password, Headers headers,
                                    AnswerHandler<bool> on_answer) {
    const Request request = with(headers, sign_in_request(nick, password));
    return ask(std::move(owner), request, decode_acceptance, std::move(on_answer));
}

RequestHandle Server::experience_total(Lifetime owner, std::string_view nick, Headers headers,
                                       AnswerHandler<double> on_answer) {
    const Request request = with(headers, experience_request("scr/", nick));
    return ask(std::move(owner), request, decode_experience, std::move(on_answer));
}

// Takes no choice of headers: the shared ones go with it.
RequestHandle Server::experience_total_again(Lifetime owner, std::string_view nick, AnswerHandler<double> on_answer) {
    const Request request = experience_request(conventions.counter_folder, nick);
    return ask(std::move(owner), request, decode_experience, std::move(on_answer));
}

RequestHandle Server::players_online(Lifetime owner, std::string_view nick, AnswerHandler<std::string> on_answer) {
    const Request request = Request::post(conventions.counter_folder + "add_online.php?").param("n", nick);
    return ask(std::move(owner), request, decode_count, std::move(on_answer));
}

RequestHandle Server::deaths_worldwide(Lifetime owner, AnswerHandler<std::string> on_answer) {
    return ask(std::move(owner), Request::post("scr/get_died.php?"), decode_count, std::move(on_answer));
}

RequestHandle Server::clock_and_build(Lifetime owner, AnswerHandler<ServerClock> on_answer) {
    return ask(std::move(owner), Request::get("scr/get_ver.php?"), decode_server_clock, std::move(on_answer));
}

// The key becomes a single path segment, so an empty key spoils the request. The text is held in
// memory and no file is written.
RequestHandle Server::level_text(Lifetime owner, std::string_view key, Freshness freshness,
                                 AnswerHandler<std::string> on_answer) {
    return ask(std::move(owner), file_request(kLevelFolder, key, freshness), decode_level, std::move(on_answer));
}

// Applies the same test as `level_text`, here as the check that decides whether the file is
// replaced.
RequestHandle Server::download_level(Lifetime owner, std::string_view key, Freshness freshness, Path file,
                                     AnswerHandler<Path> on_answer) {
    const Request request = file_request(kLevelFolder, key, freshness);
    return download(std::move(owner), request, std::move(file), reads_as_level, std::move(on_answer));
}

RequestHandle Server::level_picture(Lifetime owner, std::string_view name, Freshness freshness,
                                    AnswerHandler<std::string> on_bytes) {
    // The ending is joined on before escaping, so the name "a/b" is asked for as
    // "/lev_im/a%2Fb.jpg".
    const Request request = file_request(kPictureFolder, std::string(name) + ".jpg", freshness);
    return ask(std::move(owner), request, decode_picture_file, std::move(on_bytes));
}

RequestHandle Server::download_level_picture(Lifetime owner, std::string_view name, Freshness freshness, Path file,
                                             AnswerHandler<Path> on_answer) {
    const Request request = file_request(kPictureFolder, std::string(name) + ".jpg", freshness);
    return download(std::move(owner), request, std::move(file), may_decode, std::move(on_answer));
}

// The shared headers are left out of file requests. `segment` has escaped any "?" in the name, so
// `param` finds none and starts the query itself: "/lev/name?f=" and the seconds. Adding the
// parameter before the segment would put the name into the query.
Request Server::file_request(std::string_view folder, std::string_view name, Freshness freshness) const {
    Request request = Request::get(folder).segment(name).without_headers();
    if (freshness == Freshness::fresh) request.param("f", unix_time());
    return request;
}

}  // namespace kestrane
