/*
 * Answers the game's requests from a list of rules. The reply is chosen when a transfer starts and
 * waits under its id until it is taken or aborted, so later changes to the rules or to `online` do
 * not touch transfers already started.
 */
#include "tests/support/http_stub.h"

namespace kestrane::test {

HttpStub& HttpStub::install(Network& network) {
    auto owned = std::make_unique<HttpStub>();
    // Taken before the move; the stub stays at the same address when its ownership passes to the
    // network.
    HttpStub& stub = *owned;
    network.use_transport(std::move(owned));
    return stub;
}

void HttpStub::answer(std::string fragment, std::string body, int status) {
    answer_in_turn(std::move(fragment), {{.status = status, .body = std::move(body)}});
}

void HttpStub::fail(std::string fragment) {
    answer_in_turn(std::move(fragment), {{.error = "scripted failure"}});
}

void HttpStub::answer_in_turn(std::string fragment, std::deque<HttpReply> replies) {
    rules_.push_front({std::move(fragment), std::move(replies)});
}

std::vector<HttpRequest> HttpStub::requests(std::string_view fragment) const {
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : requests_) {
        if (request.url.find(fragment) != std::string::npos) matching.push_back(request);
    }
    return matching;
}

std::vector<std::string> HttpStub::paths(std::string_view fragment) const {
    constexpr std::string_view kBaseFolder = "/game/";
    std::vector<std::string> paths;
    for (const HttpRequest& request : requests(fragment)) {
        const std::size_t base = request.url.find(kBaseFolder);
        paths.push_back(base == std::string::npos ? request.url : request.url.substr(base + kBaseFolder.size()));
    }
    return paths;
}

HttpReply HttpStub::reply_to(const HttpRequest& request) {
    // Comes before the rules, so a request made offline uses up no scripted reply.
    if (!online) return {.error = "offline"};
    for (Rule& rule : rules_) {
        if (request.url.find(rule.fragment) == std::string::npos) continue;
        // Replies A and B come out as A, B, B. An empty list would make `at` throw.
        HttpReply reply = rule.replies.at(0);
        if (rule.replies.size() > 1) rule.replies.pop_front();
        return reply;
    }
    return {.status = 404};
}

void HttpStub::start(TransferId id, const HttpRequest& request) {
    requests_.push_back(request);
    replies_[id] = reply_to(request);
}

std::optional<HttpReply> HttpStub::take_reply(TransferId id) {
    if (holding) return std::nullopt;
    // Extracting removes the entry, so a reply is handed out once; while `holding`, it stays
    // stored.
    auto entry = replies_.extract(id);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

}  // namespace kestrane::test
