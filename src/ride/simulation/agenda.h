// What a run has yet to do, counted in its own ticks: it waits while the run does.
#pragma once

#include <functional>
#include <map>

namespace kestrane::ride {

class Agenda {
public:
    /// 1 is the next tick. Actions that fall due together keep their order.
    void after(int ticks, std::function<void()> action) { due_.emplace(now_ + ticks, std::move(action)); }

    void tick() {
        ++now_;
        while (!due_.empty() && due_.begin()->first <= now_) due_.extract(due_.begin()).mapped()();
    }

private:
    int now_ = 0;
    std::multimap<int, std::function<void()>> due_;
};

}  // namespace kestrane::ride
