#include "tests/support/server/server_process.h"

#include "tests/support/server/postgresql.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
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

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("kestrane-server");
    arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string line;  // "Serving ADDRESS"
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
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
