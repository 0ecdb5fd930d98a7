// A fixed set of threads that run jobs in the order they are given.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrane::backend {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    /// Runs every job that has been given, then ends the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The job must not throw.
    void give(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kestrane::backend
