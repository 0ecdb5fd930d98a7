// Connection probes that run beside the frames: each connects on a thread of its own, and its answer is handed over
// at a frame boundary, as a reply is, so that a host that never answers holds up no frame.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/core/lifetime.h"

namespace kestrane {

class Network;

using ProbeHandler = std::function<void(bool connected)>;

/// One probe on its way. A default one has ended.
class ProbeHandle {
public:
    bool pending() const { return answered_ && !*answered_; }

private:
    friend class Probes;
    std::shared_ptr<const bool> answered_;
};

class Probes {
public:
    /// `network` must outlive this.
    explicit Probes(Network& network);
    Probes(const Probes&) = delete;
    Probes& operator=(const Probes&) = delete;
    /// Stops the probes still on their way, which answer nobody, and waits the moment that their threads take to end.
    ~Probes();

    /// The handler is dropped with `owner`.
    ProbeHandle start(Lifetime owner, std::string address, ProbeHandler on_answer);

    /// Once a frame: calls the handlers of the probes that have their answer, in the order of starting. A probe
    /// started since the last poll waits for the next, however soon its answer comes.
    void poll();
    /// Blocks until every probe has its answer.
    void wait_until_idle();

private:
    struct Probe {
        Lifetime owner;
        ProbeHandler on_answer;
        std::shared_ptr<bool> answered;
        std::stop_source stop;
        std::future<bool> connected;
        /// Started before the last poll.
        bool started_before = false;
    };

    Network& network_;
    std::vector<Probe> probes_;
};

}  // namespace kestrane
