#include "tests/support/server/server_process.h"

#include "tests/support/server/postgresql.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace kestrane::test {

std::vector<std::string> store_arguments(const std::string& folder) {
    if (!tests_use_postgresql()) return {"--data", folder};
    static std::mutex mutex;
    static std::map<std::string, std::string> databases;
    const std::lock_guard lock(mutex);
    std::string& database = databases[folder];
    if (database.empty()) database = fresh_postgresql_database();
    return {"--data", folder, "--database", database};
}

namespace {

/// Servers are started from one thread that lasts as long as the process, and each is killed as that thread ends:
/// the kernel's signal at a parent's death follows the thread that forked. So a test that dies, by a failure on
/// another thread or by a sanitizer, leaves no server behind to hold its output open for whoever waits on it.
class Spawner {
public:
    static Spawner& instance() {
        static auto* spawner = new Spawner;  // never ended before the process
        return *spawner;
    }

    /// Runs `start` on the spawner's thread.
    pid_t spawn(std::function<pid_t()> start) {
        std::packaged_task<pid_t()> task(std::move(start));
        std::future<pid_t> started = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        woken_.notify_one();
        return started.get();
    }

private:
    Spawner() {
        std::thread([this] {
            for (;;) {
                std::unique_lock lock(mutex_);
                woken_.wait(lock, [this] { return !tasks_.empty(); });
                std::packaged_task<pid_t()> task = std::move(tasks_.front());
                tasks_.pop_front();
                lock.unlock();
                task();
            }
        }).detach();
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<std::packaged_task<pid_t()>> tasks_;
};

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("kestrane-server");
    arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    // The server keeps to the cores of the thread that asks for it, as a child of that thread would.
    cpu_set_t cores;
    const bool pinned = sched_getaffinity(0, sizeof cores, &cores) == 0;
    const pid_t parent = getpid();
    id_ = Spawner::instance().spawn([&] {
        const pid_t child = fork();
        if (child != 0) return child;
        // Only calls that are safe after a fork of a process with threads, until the program is replaced.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        if (pinned) sched_setaffinity(0, sizeof cores, &cores);
        dup2(output[1], STDOUT_FILENO);
        execve(program.c_str(), argv.data(), environ);
        _exit(127);
    });
    close(output[1]);
    if (id_ < 0) {
        id_ = 0;
        close(output[0]);
        throw std::runtime_error("cannot start " + program);
    }

    std::string line;  // "Serving ADDRESS"
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    address_ = line.substr(line.find(' ') + 1);
}

ServerProcess::~ServerProcess() {
    if (id_ != 0) stop(SIGKILL);
}

namespace {

double status_megabytes(int process, std::string_view key) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

double ServerProcess::peak_megabytes() const {
    return status_megabytes(id_, "VmHWM:");
}

double ServerProcess::resident_megabytes() const {
    return status_megabytes(id_, "VmRSS:");
}

int ServerProcess::stop(int signal) {
    const int id = std::exchange(id_, 0);
    if (id == 0) throw std::logic_error("the server has been stopped already");
    kill(id, signal);
    int status = 0;
    waitpid(id, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace kestrane::test
