// Cuts off the connections whose request arrives too slowly: a header late, a body below the lowest rate, or the
// whole request past its time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>

namespace kestrane::backend {

struct ListenOptions;

class ArrivalWatch {
public:
    enum class Stage { head, body, answering };

    explicit ArrivalWatch(const ListenOptions& options);
    ~ArrivalWatch();
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    /// A connection opens, and the time of its first header begins.
    void started(const void* connection, int socket);
    /// The head time begins again after an answer; the answering time is the handler's, and not watched.
    void enter(const void* connection, Stage stage);
    void received(const void* connection, size_t bytes);
    void closed(const void* connection);

private:
    using Clock = std::chrono::steady_clock;

    struct Arriving {
        int socket;
        Stage stage = Stage::head;
        Clock::time_point since = Clock::now(), body_since = since;
        size_t received = 0;
    };

    bool too_slow(const Arriving& request, Clock::time_point now) const;
    void watch();

    const Clock::duration request_time_, header_time_;
    const double lowest_body_rate_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::map<const void*, Arriving> arriving_;
    std::thread watcher_;
};

}  // namespace kestrane::backend
