// Bounds the requests that wait on a worker for something another request brings, such as a like's reward for its
// like: a worker that sleeps is one that answers nobody.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace kestrane::backend {

class WaitingRoom {
public:
    WaitingRoom(int most, int most_for_address) : most_(most), most_for_address_(most_for_address) {}

    /// A place for a request of the address, while it lives; none when the room, or the address's share of it, is
    /// full, and the request should then look once and not wait.
    class Place {
    public:
        Place(WaitingRoom& room, const std::string& address);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        explicit operator bool() const { return taken_; }

    private:
        WaitingRoom& room_;
        const std::string& address_;
        bool taken_ = false;
    };

private:
    const int most_, most_for_address_;
    std::mutex mutex_;
    int waiting_ = 0;
    std::unordered_map<std::string, int> by_address_;  ///< only those with a request waiting
};

}  // namespace kestrane::backend
