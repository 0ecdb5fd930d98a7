/*
 * Moves password hashing from the calling thread to a fixed set of worker threads and blocks the
 * caller until its result is there. Both public operations pass a closure to run, which counts it
 * against the nick and queues it for serve. One mutex guards queue and counts, and is released
 * while a hash runs.
 */
#include "server/api/password_desk.h"

#include <algorithm>

#include "server/http/message.h"

namespace kestrane::backend {
namespace {

/// Of one nick at once: a player's game sends one sign-in at a time.
constexpr int kMostPerNick = 2;
constexpr unsigned kFewestThreads = 2;

std::string lower_case(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower;
}

}  // namespace

PasswordDesk::PasswordDesk(unsigned threads) {
    // Even a count of 0, which hardware_concurrency may return, starts two threads, so queued work
    // finds a taker.
    for (unsigned i = 0; i < std::max(threads, kFewestThreads); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

PasswordDesk::~PasswordDesk() = default;

std::string PasswordDesk::hash(std::string_view nick, std::string_view password, HashCost cost) {
    std::string hash;
    run(nick, [&] { hash = hash_password(password, cost); });
    return hash;
}

bool PasswordDesk::matches(std::string_view nick, std::string_view password, const std::string& hash) {
    if (hash.empty()) return false;  // no account: nothing to hash
    bool matches = false;
    run(nick, [&] { matches = password_matches(password, hash); });
    return matches;
}

void PasswordDesk::run(std::string_view nick, const std::function<void()>& work) {
    const std::string key = lower_case(nick);
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        int& queued = per_nick_[key];
        if (queued >= kMostPerNick) {
            throw Refusal(Status::unavailable, "this account is signing in already; try again");
        }
        ++queued;
        waiting_.push_back(std::move(task));
    }
    arrived_.notify_one();
    // Only waits: an exception from the work must not leave before the count is lowered, or the
    // nick would lose one of its two places for good.
    done.wait();
    {
        const std::lock_guard lock(mutex_);
        if (--per_nick_[key] == 0) per_nick_.erase(key);
    }
    done.get();  // throws what the work threw
}

void PasswordDesk::serve(const std::stop_token& stop) {
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(mutex_);
            // After a stop request this still returns true while tasks remain, so the queue is
            // emptied before the threads end.
            if (!arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
            task = std::move(waiting_.front());
            waiting_.pop_front();
        }
        const unsigned now = ++running_;
        unsigned most = most_at_once_;
        // A failed exchange reloads `most`, so the loop ends once the stored peak is at least
        // `now`.
        while (now > most && !most_at_once_.compare_exchange_weak(most, now)) {
        }
        task();
        --running_;
    }
}

}  // namespace kestrane::backend
