/*
 * Shell commands do the work here: initdb, pg_ctl, psql and pg_dump run as child processes, and a
 * failure that run() sees becomes an exception that tells how to get a cluster. Fresh databases
 * come from the cluster that the environment names, or else from one PostgresqlCluster that the
 * process shares. That object settles its port and its pg_ctl command once, in its constructor,
 * and every later start, stop and restart reuses them, so its URI stays valid throughout.
 */
#include "tests/support/server/postgresql.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace kestrane::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClusterVariable = "KESTRANE_TEST_DATABASE";
// The highest port stays below 32768, where Linux by default begins to hand out ports for outgoing
// connections.
constexpr int kLowestPort = 15000, kHighestPort = 32767;
constexpr std::string_view kHelp =
    "set KESTRANE_TEST_DATABASE to the URI of a cluster's maintenance database "
    "(.ci/run starts one), or run the tests where PostgreSQL 15 is installed";

std::string output_of(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    for (size_t size; (size = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, size);
    return output;
}

void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        throw std::runtime_error(fmt::format("no PostgreSQL for the tests: `{}` failed; {}", command, kHelp));
    }
}

// A port counts as free when a bind to it on loopback succeeds; the probe is closed at once so
// that the server can take it. Process 23456 tries 18456 first, then 18457, so processes side by
// side tend to start apart.
int free_port() {
    for (int port = kLowestPort + static_cast<int>(getpid() % 10000); port <= kHighestPort; ++port) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (free) return port;
    }
    throw std::runtime_error("no free port for PostgreSQL");
}

// Without the folder the error code makes the loop run zero times, and the empty path means not
// installed. Of several versions, the last one visited wins.
fs::path programs_folder() {
    fs::path programs;
    std::error_code missing;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", missing)) {
        if (fs::exists(version.path() / "bin" / "initdb")) programs = version.path() / "bin";
    }
    return programs;
}

std::string cluster_uri() {
    if (const char* given = std::getenv(kClusterVariable); given != nullptr && *given != '\0') return given;
    // Built by the first call that gets here and destroyed at the normal exit of the process,
    // which stops the server. If the constructor throws, the next call tries again.
    static const PostgresqlCluster cluster;
    return cluster.uri();
}

}  // namespace

bool postgresql_installed() {
    return !programs_folder().empty();
}

PostgresqlCluster::PostgresqlCluster() {
    programs_ = programs_folder();
    if (programs_.empty()) throw std::runtime_error(fmt::format("no PostgreSQL for the tests: {}", kHelp));
    char name[] = "/tmp/kestrane-postgresql-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a folder for PostgreSQL");
    folder_ = name;
    // The programs refuse to run as root.
    if (geteuid() == 0) {
        // mkdtemp opens the folder to its creator alone, so postgres must own it before initdb can
        // write there.
        const passwd* user = getpwnam("postgres");
        if (user == nullptr || chown(name, user->pw_uid, user->pw_gid) != 0) {
            throw std::runtime_error(fmt::format("no PostgreSQL for the tests: no user postgres; {}", kHelp));
        }
        as_user_ = "runuser -u postgres -- ";
    }
    port_ = free_port();
    control_ = fmt::format("{}{}/pg_ctl -D {}/data", as_user_, programs_, folder_);
    // Trust authentication is what lets the URI go without a password.
    run(fmt::format("{}{}/initdb -D {}/data -U postgres -A trust --no-sync", as_user_, programs_, folder_));
    start();
    uri_ = fmt::format("postgresql://postgres@127.0.0.1:{}/postgres", port_);
}

PostgresqlCluster::~PostgresqlCluster() {
    // Immediate mode skips the orderly shutdown, as the data is deleted next. A failure is
    // ignored, since the server may be stopped already and the folder must go all the same.
    std::system((control_ + " -m immediate -w stop >/dev/null 2>&1").c_str());
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string PostgresqlCluster::fresh_database(const std::string& name) const {
    run(fmt::format("psql '{}' -c 'CREATE DATABASE {}'", uri_, name));
    return uri_.substr(0, uri_.rfind('/') + 1) + name;
}

void PostgresqlCluster::start() {
    // The benchmark keeps three servers of 20 connections each.
    run(
        fmt::format("{} -l {}/log -w -o '-p {} -k {} -c listen_addresses=127.0.0.1 -c fsync=off "
                    "-c max_connections=200' start",
                    control_, folder_, port_, folder_));
}

void PostgresqlCluster::stop() {
    run(control_ + " -m fast -w stop");
}

void PostgresqlCluster::restart() {
    run(control_ + " -m fast -w restart");
}

void PostgresqlCluster::kill_and_start() {
    std::ifstream pid_file(folder_ + "/data/postmaster.pid");
    pid_t postmaster = 0;
    // The first line of the file is the postmaster's process id. Zero or a negative number would
    // make kill signal a whole group of processes, so both are turned away first.
    if (!(pid_file >> postmaster) || postmaster <= 0 || kill(postmaster, SIGKILL) != 0) {
        throw std::runtime_error("cannot kill the postmaster");
    }
    // Its children end as they see it gone, within moments; until then the cluster will not start.
    constexpr int kAttempts = 100;
    // 100 attempts with 99 pauses of 100 ms wait about 10 seconds, besides the time of the starts
    // themselves; then the last failure is passed on.
    for (int attempt = 1;; ++attempt) {
        try {
            return start();
        } catch (const std::runtime_error&) {
            if (attempt == kAttempts) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

bool tests_use_postgresql() {
    const char* store = std::getenv("KESTRANE_TEST_STORE");
    return store != nullptr && std::string_view(store) == "postgresql";
}

std::string fresh_postgresql_database() {
    static std::atomic<int> made = 0;
    static std::mutex creating;
    const std::lock_guard lock(creating);
    const std::string cluster = cluster_uri();
    // The process id keeps test processes on a shared cluster apart, and the counter the databases
    // of one process: kestrane_4321_0, then kestrane_4321_1. An earlier process may have had the
    // same id, hence the DROP first.
    const std::string name = fmt::format("kestrane_{}_{}", getpid(), made++);
    run(fmt::format("psql '{}' -c 'DROP DATABASE IF EXISTS {}' -c 'CREATE DATABASE {}'", cluster, name, name));
    return cluster.substr(0, cluster.rfind('/') + 1) + name;
}

std::string dump_postgresql_database(const std::string& uri) {
    // Without the lines that fence the dump with a new random key each time.
    return output_of(fmt::format(R"(pg_dump --data-only --no-owner '{}' | grep -v '^\\\(un\)\?restrict ')", uri));
}

void settle_postgresql_database(const std::string& uri) {
    run(fmt::format("psql -q '{}' -c 'VACUUM (ANALYZE)' -c 'CHECKPOINT'", uri));
}

int postgresql_connections(const std::string& uri) {
    // With -At psql prints the bare number, and stoi throws when there is none.
    return std::stoi(output_of(fmt::format(
        "psql -At '{}' -c \"SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid != "
        "pg_backend_pid() AND backend_type = 'client backend'\"",
        uri)));
}

}  // namespace kestrane::test
