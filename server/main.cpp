// kestrane-server: serves the game until SIGTERM, SIGINT or SIGHUP. See docs/server.md.
#include <fmt/format.h>

#include <malloc.h>

#include <csignal>

#include "server/game_server.h"

namespace {

/// Bodies, answers and the rows that they come from are up to a few MiB, held for a moment by one of many threads.
/// Each such block gets pages of its own, given back when it is freed: by default the library raises that threshold
/// to the largest block freed so far, and blocks of MiB then stay in the arenas of the threads, each keeping what it
/// once held, long after the connections that needed them have closed.
constexpr int kOwnPagesFrom = 128 << 10;

void serve(const kestrane::backend::Config& config) {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGHUP);  // its terminal closed: it stops as cleanly as on the others
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const kestrane::backend::GameServer server(config);
    fmt::print("Serving {}\n", server.base_address());
    const kestrane::backend::HttpServer& http = server.http();
    const std::string raised =
        http.open_files() > http.open_files_before() ? fmt::format(", raised from {}", http.open_files_before()) : "";
    fmt::print("Holding up to {} connections; open files limited to {}{}\n", http.connection_limit(), http.open_files(),
               raised);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        serve(kestrane::backend::load_config({argv + 1, argv + argc}));
        return 0;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "kestrane-server: {}\n{}\n", error.what(), kestrane::backend::kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrane-server: {}\n", error.what());
        return 1;
    }
}
