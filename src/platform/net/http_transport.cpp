#include <stop_token>
#include <utility>
#include <vector>

#include "platform/net/http_module.h"
#include "platform/net/transport.h"

namespace kestrane {
namespace {

/// What carries requests when the network module cannot be loaded: each ends as a transport error.
class NoTransport final : public Transport {
public:
    void start(TransferId id, const HttpRequest&) override { started_.push_back(id); }
    void abort(TransferId id) override { std::erase(started_, id); }
    void advance() override {}
    void finish_all() override {}
    std::optional<HttpReply> take_reply(TransferId id) override {
        if (std::erase(started_, id) == 0) return std::nullopt;
        return HttpReply{.error = "the network module cannot be loaded"};
    }
    bool can_connect(const Endpoint&, double, std::stop_token) override { return false; }

private:
    std::vector<TransferId> started_;
};

/// The module's transport once it is loaded. Until then the transfers wait, and nothing blocks but a probe, which
/// runs on a thread of its own.
class ModuleTransport final : public Transport {
public:
    ModuleTransport(std::string ca_file, HttpLimits limits) : ca_file_(std::move(ca_file)), limits_(limits) {}

    void start(TransferId id, const HttpRequest& request) override {
        if (Transport* transport = loaded()) return transport->start(id, request);
        waiting_.emplace_back(id, request);
    }

    void abort(TransferId id) override {
        if (Transport* transport = loaded()) return transport->abort(id);
        std::erase_if(waiting_, [id](const auto& transfer) { return transfer.first == id; });
    }

    void advance() override {
        if (Transport* transport = loaded()) transport->advance();
    }

    void finish_all() override {
        http_module();
        loaded()->finish_all();
    }

    std::optional<HttpReply> take_reply(TransferId id) override {
        Transport* transport = loaded();
        return transport ? transport->take_reply(id) : std::nullopt;
    }

    /// Touches nothing of this transport's own, since it is called from other threads.
    bool can_connect(const Endpoint& endpoint, double timeout, std::stop_token stop) override {
        const HttpModule* module = http_module();
        return module && module->can_connect(endpoint, timeout, std::move(stop));
    }

private:
    /// Null while the module loads. Sends what has waited once it has.
    Transport* loaded() {
        if (transport_) return transport_.get();
        want_http_module();
        if (!http_module_ready()) return nullptr;
        const HttpModule* module = http_module();
        transport_ = module ? module->make_transport(ca_file_, limits_) : std::make_unique<NoTransport>();
        for (const auto& [id, request] : std::exchange(waiting_, {})) transport_->start(id, request);
        return transport_.get();
    }

    std::string ca_file_;
    HttpLimits limits_;
    std::unique_ptr<Transport> transport_;
    std::vector<std::pair<TransferId, HttpRequest>> waiting_;
};

}  // namespace

std::unique_ptr<Transport> make_http_transport(std::string ca_file, HttpLimits limits) {
    return std::make_unique<ModuleTransport>(std::move(ca_file), limits);
}

}  // namespace kestrane
