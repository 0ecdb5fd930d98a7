#include "shell/server/probes.h"

#include <chrono>
#include <utility>

#include "platform/net/network.h"

namespace kestrane {

Probes::Probes(Network& network) : network_(network) {}

// Each future, destroyed with the list, then waits for its thread.
Probes::~Probes() {
    for (Probe& probe : probes_) probe.stop.request_stop();
}

ProbeHandle Probes::start(Lifetime owner, std::string address, ProbeHandler on_answer) {
    std::stop_source stop;
    // The network's probe makes a connection of its own, apart from the transfers of the main thread.
    auto connected =
        std::async(std::launch::async, [&network = network_, address = std::move(address), token = stop.get_token()] {
            return network.probe(address, token);
        });
    const auto answered = std::make_shared<bool>(false);
    probes_.push_back({std::move(owner), std::move(on_answer), answered, std::move(stop), std::move(connected)});
    ProbeHandle handle;
    handle.answered_ = answered;
    return handle;
}

void Probes::poll() {
    std::vector<Probe> ready, waiting;
    for (Probe& probe : probes_) {
        // So that the answer comes at the same frame whatever the machine's pace, and the frame's other events
        // around it in the same order.
        const bool has_answer = std::exchange(probe.started_before, true) &&
                                probe.connected.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        (has_answer ? ready : waiting).push_back(std::move(probe));
    }
    probes_ = std::move(waiting);
    // After the list is settled: a handler may start another probe.
    for (Probe& probe : ready) {
        const bool connected = probe.connected.get();
        *probe.answered = true;
        if (probe.owner.alive() && probe.on_answer) probe.on_answer(connected);
    }
}

void Probes::wait_until_idle() {
    for (const Probe& probe : probes_) probe.connected.wait();
}

}  // namespace kestrane
