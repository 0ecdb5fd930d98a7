// Where passwords are hashed: about one thread a core, apart from the threads that answer requests, so that hashes
// run side by side and outside every lock, each taking its memory only while it runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/secrets.h"

namespace kestrane::backend {

class PasswordDesk {
public:
    explicit PasswordDesk(unsigned threads = std::thread::hardware_concurrency());
    ~PasswordDesk();
    PasswordDesk(const PasswordDesk&) = delete;
    PasswordDesk& operator=(const PasswordDesk&) = delete;

    /// For the account named: a flood of one account's sign-ins takes a few of the threads and no more, and the
    /// hashes beyond those are refused with 503 before they wait.
    std::string hash(std::string_view nick, std::string_view password, HashCost cost);
    bool matches(std::string_view nick, std::string_view password, const std::string& hash);

    /// The most hashes that have run at once.
    unsigned most_at_once() const { return most_at_once_; }

private:
    /// Runs `work` on one of the threads, in the order asked, and waits for it.
    void run(std::string_view nick, const std::function<void()>& work);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::packaged_task<void()>> waiting_;
    std::unordered_map<std::string, int> per_nick_;  ///< hashes waiting or running, by nick in lower case
    std::atomic<unsigned> running_ = 0, most_at_once_ = 0;
    std::vector<std::jthread> threads_;  ///< last, so that they stop before the rest goes
};

}  // namespace kestrane::backend
