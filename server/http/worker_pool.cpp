/*
 * Threads share one queue under one mutex: give adds at the back, and each worker takes from the
 * front and runs the job without the lock.
 */
#include "server/http/worker_pool.h"

namespace kestrane::backend {

WorkerPool::WorkerPool(unsigned threads) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::give(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    woken_.notify_one();
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        woken_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping alone does not end a thread: jobs still queued are taken first.
        if (jobs_.empty()) return;  // only once stopping
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Kept during the job, the lock would block give and the other workers.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace kestrane::backend
