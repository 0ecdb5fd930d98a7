// The built `kestrane-server` program as a child process, for what only a process shows: signals and memory.
#pragma once

#include <string>
#include <vector>

namespace kestrane::test {

/// `--data FOLDER`, and with KESTRANE_TEST_STORE=postgresql a `--database` of its own for the folder, the same
/// each time.
std::vector<std::string> store_arguments(const std::string& folder);

class ServerProcess {
public:
    /// Returns once the server listens, on a free loopback port unless the arguments say otherwise, or has ended.
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Empty when the server did not start.
    const std::string& address() const { return address_; }
    double peak_megabytes() const;
    double resident_megabytes() const;
    /// Waits for its end. Gives the exit status, or minus the signal that killed it.
    int stop(int signal);

private:
    int id_ = 0;
    std::string address_;
};

}  // namespace kestrane::test
