// A thread of its own for work that would hold a frame up, whose results the main thread takes at a frame's poll.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/lifetime.h"

namespace kestrane {

class Worker {
public:
    /// `at_end` runs on the thread as it ends.
    explicit Worker(std::function<void()> at_end = {});
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// `work` runs on the thread, in the order asked, and `then` on the main thread at a later `poll`; neither once
    /// `owner` has ended. `work` may touch nothing that the main thread does.
    void run(Lifetime owner, std::function<void()> work, std::function<void()> then);

    /// Once a frame: runs `then` of the work done so far, in the order it was asked for.
    void poll();
    /// Blocks until the next `poll` has all the work asked for so far.
    void wait_until_idle();

private:
    struct Job {
        Lifetime owner;
        std::function<void()> work, then;
    };

    void work(const std::function<void()>& at_end);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<Job> done_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kestrane
