// A scripted server inside the test's own process: no sockets, no waiting.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/network.h"
#include "platform/net/transport.h"

namespace kestrane::test {

/// A request is matched by a fragment of its address; the rule added last wins, and without one the reply is a 404.
class HttpStub final : public Transport {
public:
    /// Takes over the network's requests and probes. The network owns the stub.
    static HttpStub& install(Network& network);

    void answer(std::string fragment, std::string body, int status = 200);
    /// A transport error.
    void fail(std::string fragment);
    /// One reply after the other; the last one repeats. `HttpReply{}` is a transport error.
    void answer_in_turn(std::string fragment, std::deque<HttpReply> replies);

    /// The requests so far whose address holds the fragment.
    std::vector<HttpRequest> requests(std::string_view fragment = "") const;
    /// Their addresses, from after "/game/".
    std::vector<std::string> paths(std::string_view fragment = "") const;

    bool online = true;    ///< While false, probes and requests fail.
    bool holding = false;  ///< While true, replies wait.
    int probes = 0;        ///< How often the game has asked whether it is online.

private:
    struct Rule {
        std::string fragment;
        std::deque<HttpReply> replies;
    };

    HttpReply reply_to(const HttpRequest& request);

    void start(TransferId id, const HttpRequest& request) override;
    void abort(TransferId id) override { replies_.erase(id); }
    void advance() override {}
    void finish_all() override {}
    std::optional<HttpReply> take_reply(TransferId id) override;
    bool can_connect(const Endpoint&, double, std::stop_token) override {
        ++probes;
        return online;
    }

    std::deque<Rule> rules_;
    std::vector<HttpRequest> requests_;
    std::map<TransferId, HttpReply> replies_;
};

}  // namespace kestrane::test
