// A disk that fills up: while a `FullDisk` lives, no file of this process can grow past the room left, so a
// longer write fails part-way with an error, as it does when the disk is full.
#pragma once

#include <sys/resource.h>

#include <string>

namespace kestrane::test {

class FullDisk {
public:
    /// `room_left` bytes are what a file may still hold.
    explicit FullDisk(rlim_t room_left = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

    /// What the console has printed since the disk filled up, up to 64 KiB. A file could not hold it, so it goes
    /// to a pipe.
    std::string printed();

private:
    rlimit old_limit_{};
    void (*old_handler_)(int);
    int console_ = -1;
    int pipe_[2] = {-1, -1};
    std::string printed_;
};

}  // namespace kestrane::test
