#include "tests/support/full_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace kestrane::test {

// Past the limit the system sends SIGXFSZ, which would end the process; ignored, the write fails with EFBIG.
FullDisk::FullDisk(rlim_t room_left) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    std::fflush(stderr);
    // Non-blocking, so that a console that outgrows the pipe loses lines instead of hanging the test.
    if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) == 0) {
        console_ = dup(STDERR_FILENO);
        dup2(pipe_[1], STDERR_FILENO);
    }
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    const rlimit limit{room_left, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
    const std::string lines = printed();
    if (console_ >= 0) {
        dup2(console_, STDERR_FILENO);
        close(console_);
    }
    for (const int end : pipe_) {
        if (end >= 0) close(end);
    }
    std::fputs(lines.c_str(), stderr);
}

std::string FullDisk::printed() {
    std::fflush(stderr);
    char chunk[4096];
    ssize_t count = 0;
    while (pipe_[0] >= 0 && (count = read(pipe_[0], chunk, sizeof chunk)) > 0) printed_.append(chunk, count);
    return printed_;
}

}  // namespace kestrane::test
