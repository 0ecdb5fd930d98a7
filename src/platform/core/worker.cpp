/*
 * Runs jobs one at a time on its own thread. `run` queues a job, `work` carries it from `waiting_`
 * to `done_`, and `poll` calls each `then` on the thread that polls. `mutex_` guards both lists
 * and both flags, and is free while callbacks run.
 */
#include "platform/core/worker.h"

#include "platform/core/console.h"

namespace kestrane {

Worker::Worker(std::function<void()> at_end) : thread_([this, at_end = std::move(at_end)] { work(at_end); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::run(Lifetime owner, std::function<void()> work, std::function<void()> then) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(owner), std::move(work), std::move(then)});
    }
    changed_.notify_all();
}

void Worker::poll() {
    std::vector<Job> done;
    {
        const std::lock_guard lock(mutex_);
        // Swapped out under the lock, so that a `then` may call `run` without deadlocking.
        done.swap(done_);
    }
    for (Job& job : done) {
        if (job.then && job.owner.alive()) console::guarded(job.then);
    }
}

void Worker::wait_until_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void Worker::work(const std::function<void()>& at_end) {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Stopping comes before waiting jobs, which are dropped without being run.
        if (stopping_) break;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        // Work whose owner has gone is not worth the time.
        if (job.owner.alive() && job.work) console::guarded(job.work);
        // Destroys what `work` captured here, outside the lock, not later in `poll`.
        job.work = {};
        lock.lock();
        done_.push_back(std::move(job));
        busy_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    if (at_end) at_end();
}

}  // namespace kestrane
