// The way to the game server: the probes, the sending of requests, and the typed requests that all parts share.
// A part of the game keeps its own requests in its own folder, as functions over `ask` and `send`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/network.h"
#include "shell/server/answer.h"
#include "shell/server/probes.h"
#include "shell/server/replies.h"
#include "shell/server/request.h"

namespace kestrane {

struct System;

/// What the older start-up does differently.
struct ServerConventions {
    std::vector<HttpHeader> headersSite;  ///< Sent with every request that names no headers of its own.
    std::string counter_folder = "scr/";  ///< Holds the players-online script and that of resent experience requests.
    std::optional<std::string> reachability_address;  ///< What `isRechable` probes; without one it always says yes.
    /// Where requests that carry a password go, when the base of the others cannot keep a secret.
    std::optional<std::string> confidential_base;
};

enum class Headers { shared, none };

/// `fresh` adds the time to a file's address, so that no cache answers for the server.
enum class Freshness { any, fresh };

/// Answered with "true" when nick and password match.
Request sign_in_request(std::string_view nick, std::string_view password);

class Server {
public:
    /// All four must outlive this. `url_site` is read at every request.
    Server(Network& network, const Settings& settings, const System& system, const std::string& url_site);

    ServerConventions conventions;

    // Both probes run beside the frames, and answer at a later frame, at worst after the settings' time-out. The
    // handler is dropped with `owner`.

    /// Whether the public host answers.
    ProbeHandle is_online(Lifetime owner, ProbeHandler on_answer);
    /// Whether the game server's host does.
    ProbeHandle isRechable(Lifetime owner, ProbeHandler on_answer);

    /// Once a frame: hands over the probes' answers.
    void poll();
    /// Blocks until every probe has its answer, which the next `poll` hands over.
    void wait_until_idle();

    /// The handler is dropped with `owner`; the request still goes through.
    RequestHandle send(Lifetime owner, const Request& request, ReplyHandler on_reply);
    /// For a request whose reply nobody reads.
    void send(const Request& request);

    /// The reply is decoded beside the frames when it is large, and the handler hears of it at a later frame.
    template <class T>
    RequestHandle ask(Lifetime owner, const Request& request, Decoder<T> decode,
                      std::type_identity_t<AnswerHandler<T>> on_answer) {
        auto answer = std::make_shared<Answer<T>>(ServerError::malformed);
        ReplyReading reading{[decode, answer](const HttpReply& reply) { *answer = answer_of(reply, decode); },
                             [answer, on_answer = std::move(on_answer)] {
                                 if (on_answer) on_answer(std::move(*answer));
                             }};
        return send_reading(std::move(owner), request, std::move(reading));
    }

    /// Answers with `file`. Only a good reply whose content `is_fit` takes replaces it, even after `owner` has ended;
    /// content that it refuses is a malformed reply, and leaves the file byte for byte as it was.
    RequestHandle download(Lifetime owner, const Request& request, Path file, FileCheck is_fit,
                           AnswerHandler<Path> on_answer = {});

    /// The wall clock, for the parameter that keeps caches from answering.
    double unix_time() const;

    /// True when nick and password match, false for any other text.
    RequestHandle check_sign_in(Lifetime owner, std::string_view nick, std::string_view password, Headers headers,
                                AnswerHandler<bool> on_answer);
    RequestHandle experience_total(Lifetime owner, std::string_view nick, Headers headers,
                                   AnswerHandler<double> on_answer);
    RequestHandle experience_total_again(Lifetime owner, std::string_view nick, AnswerHandler<double> on_answer);
    /// Also counts the player as present.
    RequestHandle players_online(Lifetime owner, std::string_view nick, AnswerHandler<std::string> on_answer);
    RequestHandle deaths_worldwide(Lifetime owner, AnswerHandler<std::string> on_answer);
    RequestHandle clock_and_build(Lifetime owner, AnswerHandler<ServerClock> on_answer);

    /// Only a text that reads as a level; any other, such as a portal's page, is a malformed reply.
    RequestHandle level_text(Lifetime owner, std::string_view key, Freshness freshness,
                             AnswerHandler<std::string> on_answer);
    RequestHandle download_level(Lifetime owner, std::string_view key, Freshness freshness, Path file,
                                 AnswerHandler<Path> on_answer = {});
    /// Pictures go by the level's name, not its key. Only bytes whose header is that of a picture the game decodes;
    /// any others are a malformed reply.
    RequestHandle level_picture(Lifetime owner, std::string_view name, Freshness freshness,
                                AnswerHandler<std::string> on_bytes);
    RequestHandle download_level_picture(Lifetime owner, std::string_view name, Freshness freshness, Path file,
                                         AnswerHandler<Path> on_answer = {});

private:
    RequestHandle send_reading(Lifetime owner, const Request& request, ReplyReading reading);
    /// Nothing when the request is spoilt.
    std::optional<HttpRequest> build(const Request& request) const;
    Request file_request(std::string_view folder, std::string_view name, Freshness freshness) const;

    Network& network_;
    const Settings& settings_;
    const System& system_;
    const std::string& url_site_;
    Probes probes_;
};

}  // namespace kestrane
