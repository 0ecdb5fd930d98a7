#include "tests/support/server/postgresql.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kestrane::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClusterVariable = "KESTRANE_TEST_DATABASE";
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

/// A cluster in a temporary folder, stopped and removed when the process ends.
class Cluster {
public:
    Cluster() {
        fs::path programs;
        for (const auto& version : fs::directory_iterator("/usr/lib/postgresql")) {
            if (fs::exists(version.path() / "bin" / "initdb")) programs = version.path() / "bin";
        }
        if (programs.empty()) throw std::runtime_error(fmt::format("no PostgreSQL for the tests: {}", kHelp));
        char name[] = "/tmp/kestrane-postgresql-XXXXXX";
        if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a folder for PostgreSQL");
        folder_ = name;
        // The programs refuse to run as root.
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (user == nullptr || chown(name, user->pw_uid, user->pw_gid) != 0) {
                throw std::runtime_error(fmt::format("no PostgreSQL for the tests: no user postgres; {}", kHelp));
            }
            as_user_ = "runuser -u postgres -- ";
        }
        const int port = free_port();
        control_ = fmt::format("{}{}/pg_ctl -D {}/data", as_user_, programs.string(), folder_.string());
        run(fmt::format("{}{}/initdb -D {}/data -U postgres -A trust --no-sync", as_user_, programs.string(),
                        folder_.string()));
        // The benchmark keeps three servers of 20 connections each.
        run(
            fmt::format("{} -l {}/log -w -o '-p {} -k {} -c listen_addresses=127.0.0.1 -c fsync=off "
                        "-c max_connections=200' start",
                        control_, folder_.string(), port, folder_.string()));
        uri_ = fmt::format("postgresql://postgres@127.0.0.1:{}/postgres", port);
    }

    ~Cluster() {
        std::system((control_ + " -m immediate -w stop >/dev/null 2>&1").c_str());
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const std::string& uri() const { return uri_; }

private:
    fs::path folder_;
    std::string as_user_, control_, uri_;
};

std::string cluster_uri() {
    if (const char* given = std::getenv(kClusterVariable); given != nullptr && *given != '\0') return given;
    static const Cluster cluster;
    return cluster.uri();
}

}  // namespace

bool tests_use_postgresql() {
    const char* store = std::getenv("KESTRANE_TEST_STORE");
    return store != nullptr && std::string_view(store) == "postgresql";
}

std::string fresh_postgresql_database() {
    static std::atomic<int> made = 0;
    static std::mutex creating;
    const std::lock_guard lock(creating);
    const std::string cluster = cluster_uri();
    const std::string name = fmt::format("kestrane_{}_{}", getpid(), made++);
    run(fmt::format("psql '{}' -c 'DROP DATABASE IF EXISTS {}' -c 'CREATE DATABASE {}'", cluster, name, name));
    return cluster.substr(0, cluster.rfind('/') + 1) + name;
}

std::string dump_postgresql_database(const std::string& uri) {
    // Without the lines that fence the dump with a new random key each time.
    return output_of(fmt::format(R"(pg_dump --data-only --no-owner '{}' | grep -v '^\\\(un\)\?restrict ')", uri));
}

int postgresql_connections(const std::string& uri) {
    return std::stoi(output_of(fmt::format(
        "psql -At '{}' -c 'SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid != "
        "pg_backend_pid()'",
        uri)));
}

}  // namespace kestrane::test
