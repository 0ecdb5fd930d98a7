// A list of listeners that stays sound when they add and remove listeners, or destroy its owner, in mid-dispatch.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/console.h"
#include "platform/core/lifetime.h"

namespace kestrane {

/// One registered listener. Dropping the handle leaves the listener in place.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

    void disconnect() const {
        if (const auto connected = connected_.lock()) *connected = false;
    }

private:
    std::weak_ptr<bool> connected_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// The listener is called until its owner (a `Scope`, usually) ends or it is disconnected.
    Connection connect(Lifetime owner, Listener listener) {
        drop_finished();
        const auto& slot = slots_.emplace_back(new Slot{true, std::move(owner), std::move(listener)});
        return Connection(std::shared_ptr<bool>(slot, &slot->connected));
    }

    /// Calls the listeners in order of registration. One added meanwhile waits for the next event.
    void emit(Args... args) {
        drop_finished();
        for (const auto& slot : std::vector(slots_)) {
            if (slot->active()) console::guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        bool connected;
        Lifetime owner;
        Listener listener;

        bool active() const { return connected && owner.alive(); }
    };

    void drop_finished() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace kestrane
