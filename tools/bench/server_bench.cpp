// The real server program over loopback, with 100,000 levels and 10,000 accounts, and the lists again with a
// million levels; and one or two servers on one PostgreSQL database.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sched.h>
#include <algorithm>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "server/config.h"
#include "server/store/store.h"
#include "tests/support/server/postgresql.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

constexpr int kPopulations[] = {100'000, 1'000'000};  // of levels
constexpr int kAccounts = 10'000;                     // each with a record on the level "Loop"
constexpr int kAuthors = 2000;
constexpr int kSecondsBetweenLevels = 60;
constexpr int kSamples = 500;         // of each kind of request
constexpr int kMixedRequests = 1000;  // for each client
/// Of each write on PostgreSQL for each client: at 64 clients a phase of about 15 s, which the database's own work
/// in the background (its vacuum of the counted trees) falls within.
constexpr int kParallelWriteSamples = 2000;
/// The load comes from one address, which public limits would soon turn away.
constexpr std::string_view kBenchSettings = R"({"sign_ups_per_hour": 100000, "connections_per_address": 900,
    "sign_ins_per_minute": 100000000, "sign_ins_per_nick_per_minute": 100000000,
    "failed_sign_ins_per_minute": 100000000, "first_results_per_day": 100000000,
    "first_results_per_address_per_day": 100000000})";
constexpr int kSignIns = 100;  // for each client; each costs a hash of the server's own cost

/// Written straight into the tables, and the lists built from them at once: adding a million levels one by one
/// would take long.
void fill(backend::StoreLocation location, int levels) {
    location.bounded = false;  // a few of its statements are long
    backend::StorePool pool(location);
    const auto store = pool.take();
    backend::Database& database = store->database;
    const std::string text = format_level(test::flat_level());
    const backend::UnixTime now = backend::system_time();
    const backend::UnixTime first_listed = now - static_cast<backend::UnixTime>(levels) * kSecondsBetweenLevels;
    std::mt19937 random(1);
    database.transaction([&] {
        for (int i = 0; i < kAccounts; ++i) {
            const backend::Id player = database.returning(
                "INSERT INTO players (nick, password_hash) VALUES (?1, '') RETURNING id", fmt::format("nick{}", i));
            database.run("INSERT INTO records (board, player, value) VALUES ('local/Loop', ?1, ?2)", player,
                         10 + static_cast<double>(random() % 50'000) / 1000);
        }
        for (int i = 1; i <= levels; ++i) {
            // Two levels in three have likes, and one in ten has enough to be featured.
            const auto spread = static_cast<int>(std::int64_t{i} * 7919 % 100);
            const int likes = spread < 67 ? 90 / (spread + 1) : 0;
            const std::string name = fmt::format("Hill{}", i - 1);
            database.run(
                "INSERT INTO levels (id, name, author, vehicle, trick, starter, listed_at, likes) "
                "VALUES (?1, ?2, ?3, 1, 0, 0, ?4, ?5)",
                i, name, i % kAuthors + 1, first_listed + i * kSecondsBetweenLevels, likes);
            database.run("INSERT INTO level_files VALUES (?1, ?2, '')", i, backend::Blob{text});
        }
        if (database.dialect() == backend::Dialect::postgresql) {
            database.integer("SELECT setval(pg_get_serial_sequence('levels', 'id'), ?1)", levels);
        }
    });
    backend::LevelLists(database).rebuild(now);
    backend::Records(database).rebuild();
}

const test::ServerProcess& busy_server(int levels = kPopulations[0]) {
    static std::map<int, std::pair<test::TempFolders, std::unique_ptr<test::ServerProcess>>> servers;
    static std::mutex filling;  // the clients of a run start together
    const std::lock_guard lock(filling);
    auto& [folders, server] = servers[levels];
    if (!server) {
        fill({.folder = folders.documents}, levels);
        write_file(folders.documents / "server.json", std::string(kBenchSettings));
        server = std::make_unique<test::ServerProcess>(std::vector<std::string>{"--data", folders.documents});
    }
    return *server;
}

/// The machine's processors shared out for servers on one database, as if on machines of their own: each of two
/// servers on cores of its own, and the clients and the database on the rest, which the system shares out between them
/// as each kind of write needs. Of 15, each server takes 2 and the others 11. A like costs the database about three
/// times what it costs a server, a death costs it little, and a rider spends about a quarter of what a server does on
/// a request: cores of their own for the clients, too few for two servers' deaths, would be idle during likes.
struct Cores {
    cpu_set_t clients_and_database;
    std::array<cpu_set_t, 2> servers;
};

/// None on a machine of fewer than five processors, or whose processors cannot be told.
const std::optional<Cores>& shared_out_cores() {
    static const std::optional<Cores> cores = []() -> std::optional<Cores> {
        cpu_set_t all;
        CPU_ZERO(&all);
        if (sched_getaffinity(0, sizeof all, &all) != 0) return std::nullopt;
        std::vector<int> ids;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) ids.push_back(cpu);
        }
        if (ids.size() < 5) return std::nullopt;
        const size_t each_server = std::max<size_t>(1, ids.size() * 2 / 15);
        Cores shared{};
        size_t next = 0;
        const auto take = [&](cpu_set_t& set, size_t count) {
            CPU_ZERO(&set);
            for (size_t i = 0; i < count; ++i) CPU_SET(ids[next++], &set);
        };
        for (cpu_set_t& server : shared.servers) take(server, each_server);
        take(shared.clients_and_database, ids.size() - next);
        return shared;
    }();
    return cores;
}

/// Runs `work` on this thread held to the cores, which the processes that it starts keep.
template <class Work>
auto on_cores(const cpu_set_t* cores, Work work) {
    cpu_set_t before;
    const bool known = sched_getaffinity(0, sizeof before, &before) == 0;
    if (cores != nullptr) sched_setaffinity(0, sizeof *cores, cores);
    const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> restored(
        known ? &before : nullptr, [](cpu_set_t* set) { sched_setaffinity(0, sizeof *set, set); });
    return work();
}

/// The load of the machine over the last minute, as the kernel counts it: its noise beside a figure.
double load_average() {
    std::ifstream loads("/proc/loadavg");
    double last_minute = 0;
    loads >> last_minute;
    return last_minute;
}

/// Servers on one PostgreSQL database with the smaller population, in a throwaway cluster. Each server keeps to cores
/// of its own where the machine has enough, and the cluster's processes to those of the clients (a cluster that
/// KESTRANE_TEST_DATABASE names runs where it runs).
const std::vector<std::unique_ptr<test::ServerProcess>>& shared_servers(size_t count) {
    static std::map<size_t, std::pair<test::TempFolders, std::vector<std::unique_ptr<test::ServerProcess>>>> runs;
    static std::mutex filling;
    const std::lock_guard lock(filling);
    auto& [folders, servers] = runs[count];
    if (servers.empty()) {
        const auto& cores = shared_out_cores();
        const std::string database =
            on_cores(cores ? &cores->clients_and_database : nullptr, [] { return test::fresh_postgresql_database(); });
        fill({.folder = folders.documents, .database = database}, kPopulations[0]);
        // Else the database's vacuum of what the filling wrote would start a minute later, amid what is measured.
        test::settle_postgresql_database(database);
        // Each server keeps the connections that it keeps by default, as on a machine of its own (docs/speed.md
        // gives two servers of half as many each, as many in all as one server keeps).
        write_file(folders.documents / "server.json", std::string(kBenchSettings));
        for (size_t i = 0; i < count; ++i) {
            servers.push_back(on_cores(cores ? &cores->servers.at(i % cores->servers.size()) : nullptr, [&] {
                return std::make_unique<test::ServerProcess>(
                    std::vector<std::string>{"--data", folders.documents, "--database", database});
            }));
        }
    }
    return servers;
}

/// In a path, {0} stands for a random number below the population, {1} for one below the number of authors,
/// and {2} for the sender's nick.
struct RequestKind {
    const char* name;
    const char* path;
};

constexpr RequestKind kLists[] = {
    {"newest", "scr/get_lev_data.php?t=levels&c=date&n=DESC&s={0}&l=30"},
    {"featured", "scr/get_lev_data_featured.php?t=levels&c=date&n=DESC&s={1}&l=30"},
    {"today", "scr/get_lev_data_today.php?t=levels&c=likes&n=DESC&s=0&l=30"},
    {"week", "scr/get_lev_data_week.php?t=levels&c=likes&n=DESC&s={1}&l=30"},
    {"month", "scr/get_lev_data_month.php?t=levels&c=likes&n=DESC&s={1}&l=30"},
    {"anytime", "scr/get_lev_data_anytime.php?t=levels&c=likes&n=DESC&s={0}&l=30"},
    {"author", "scr/get_lev_data_find_user.php?t=levels&f=nick{1}&c=date&n=DESC&s=0&l=30"},
    {"subscribed", "scr/get_lev_data_find_follower.php?t=levels&f='nick{1}','nick7'&c=date&n=DESC&s=0&l=30"},
    {"random", "scr/get_lev_data_random.php?t=levels&c=date&n=149"},
    {"challenge", "scr/get_lev_data_random.php?t=levels&c=date&n=79"},
    {"search", "scr/get_lev_data_find.php?t=levels&f=ll{1}&c=date&n=DESC&s=0&l=30"},
    {"search_matching_all", "scr/get_lev_data_find.php?t=levels&f=hill&c=likes&n=DESC&s=30&l=30"},
};

constexpr RequestKind kOtherReads[] = {
    {"ranks", "/scr/get_table.php?l=Loop&n=nick{1}&b=game_rec&s=ASC"},
    {"best_results", "/scr/get_highscores.php?l=Loop&b=game_rec&s=ASC"},
    {"top_players", "/get_highscores_score.php?"},
};

constexpr RequestKind kWrites[] = {
    {"time", "/scr/add_time.php?l=Loop&n={2}&t=1{1}.5&b=game_rec"},
    {"first_time", "/scr/add_time.php?l=Hill{0}&n={2}&t=12.5&b=game_rec_online"},
    {"experience", "/scr/add_global_score.php?n={2}&s=1"},
    {"like", "scr/add_likes.php?n=Hill{0}"},
    {"death", "scr/add_died.php?"},
};

/// A loopback address of its own for each rider, as players come from machines of their own. From one address the
/// system soon runs short of the ports that it hands out to one source and destination, since each request is a
/// connection of its own, as the game's are, and each stays some time after it has closed: it then looks ever longer
/// for a free one, and the riders' connections, not the server, are what the figures measure.
std::string rider_address() {
    static std::atomic<int> riders = 0;
    const int rider = riders++;
    return fmt::format("127.0.{}.{}", 1 + rider / 250 % 250, 2 + rider % 250);
}

/// A signed-in player who sends requests and times them. Each request goes as the game sends it, a POST on a
/// connection of its own, but over a plain socket, which costs the riders far less of the machine than the game's
/// HTTP layer.
class Rider {
public:
    Rider(benchmark::State& state, int levels) : Rider(state, busy_server(levels), levels) {}

    /// On one of the servers that share a database, in turn by thread.
    Rider(benchmark::State& state, const test::ServerProcess& server) : Rider(state, server, kPopulations[0]) {}

    void send(const RequestKind& kind) {
        const std::string path = fmt::format(fmt::runtime(kind.path), below(population_), below(kAuthors), nick_);
        const auto start = std::chrono::steady_clock::now();
        test::RawClient client(from_.c_str(), port_);
        client.send(
            fmt::format("POST /game/{} HTTP/1.1\r\nHost: x\r\nCookie: {}\r\nContent-Length: 0\r\n"
                        "Connection: close\r\n\r\n",
                        path, cookie_));
        const std::string reply = client.receive(std::chrono::seconds(30));
        if (!reply.starts_with("HTTP/1.1 2")) {
            state_.SkipWithError(fmt::format("{}: {}", kind.name, reply.substr(0, reply.find('\r'))).c_str());
        }
        times_.push_back({std::chrono::steady_clock::now() - start, is_write(kind)});
    }

    void send_any() {
        const size_t reads = std::size(kLists) + std::size(kOtherReads);
        const size_t pick = below(reads + std::size(kWrites));
        if (pick < std::size(kLists)) return send(kLists[pick]);
        send(pick < reads ? kOtherReads[pick - std::size(kLists)] : kWrites[pick - reads]);
    }

    /// Counters named with the suffix, for one of several riders in a benchmark.
    void report(const std::string& suffix = "") {
        std::sort(times_.begin(), times_.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
        const size_t p99 = times_.size() * 99 / 100;
        // The median beside the slowest hundredth: a tail of a few stalls, or every request slow alike.
        state_.counters["p50_ms" + suffix] = {times_.at(times_.size() / 2).time.count(),
                                              benchmark::Counter::kAvgThreads};
        state_.counters["p99_ms" + suffix] = {times_.at(p99).time.count(), benchmark::Counter::kAvgThreads};
        // Which requests make the tail: the share of writes among the slowest in a hundred.
        const auto slow_writes = std::count_if(times_.begin() + static_cast<std::ptrdiff_t>(p99), times_.end(),
                                               [](const Timed& timed) { return timed.write; });
        state_.counters["tail_writes" + suffix] = {
            static_cast<double>(slow_writes) / static_cast<double>(times_.size() - p99),
            benchmark::Counter::kAvgThreads};
        state_.counters["server_MB" + suffix] = {server_.peak_megabytes(), benchmark::Counter::kAvgThreads};
        state_.SetItemsProcessed(state_.iterations());
    }

    /// Of every request sent, in milliseconds.
    double mean_ms() const {
        double sum = 0;
        for (const Timed& timed : times_) sum += timed.time.count();
        return sum / static_cast<double>(times_.size());
    }

private:
    Rider(benchmark::State& state, const test::ServerProcess& server, int levels)
        : state_(state), server_(server), population_(levels) {
        test::TestClient(server_.address()).sign_up(nick_);
        const std::string& address = server_.address();  // http://127.0.0.1:PORT/game/
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
        cookie_ = test::sign_in_cookie(port_, nick_, test::kTestPassword);
    }

    struct Timed {
        std::chrono::duration<double, std::milli> time;
        bool write;
    };

    static bool is_write(const RequestKind& kind) { return &kind >= std::begin(kWrites) && &kind < std::end(kWrites); }

    size_t below(size_t bound) { return random_() % bound; }

    benchmark::State& state_;
    const test::ServerProcess& server_;
    int population_;
    std::mt19937 random_{std::random_device{}()};
    std::string nick_ = fmt::format("r{:x}", random_() | 0x100);
    std::string from_ = rider_address(), cookie_;
    int port_ = 0;
    std::vector<Timed> times_;
};

/// Each list at both sizes of the catalogue in turn, request by request, so that a slower moment of the machine
/// weighs on both alike: `per_100k` is the mean time of a request at a million levels over that at 100,000.
void server_list(benchmark::State& state) {
    const RequestKind& kind = kLists[state.range()];
    state.SetLabel(kind.name);
    Rider smaller(state, kPopulations[0]);
    Rider larger(state, kPopulations[1]);
    bool larger_first = false;
    for (auto _ : state) {
        (larger_first ? larger : smaller).send(kind);
        (larger_first ? smaller : larger).send(kind);
        larger_first = !larger_first;
    }
    smaller.report();
    larger.report("_1m");
    state.counters["per_100k"] = larger.mean_ms() / smaller.mean_ms();
}

/// Every list in turn from each client against the smaller catalogue, each client starting at its own: many players
/// browsing at once.
void server_lists(benchmark::State& state) {
    Rider rider(state, kPopulations[0]);
    auto next = static_cast<size_t>(state.thread_index());
    for (auto _ : state) rider.send(kLists[next++ % std::size(kLists)]);
    rider.report();
}

/// One kind of request from a table, chosen by the benchmark's argument, against the smaller catalogue.
void send_one_kind(benchmark::State& state, std::span<const RequestKind> kinds) {
    const RequestKind& kind = kinds[state.range()];
    state.SetLabel(kind.name);
    Rider rider(state, kPopulations[0]);
    for (auto _ : state) rider.send(kind);
    rider.report();
}

void server_read(benchmark::State& state) {
    send_one_kind(state, kOtherReads);
}

void server_write(benchmark::State& state) {
    send_one_kind(state, kWrites);
}

/// Each client signs its own account in again and again, with the right password.
void server_sign_in(benchmark::State& state) {
    static constexpr RequestKind kSignIn{"sign_in", "scr/find_nick_pass.php?n={2}&p=secret"};
    Rider rider(state, kPopulations[0]);
    for (auto _ : state) rider.send(kSignIn);
    rider.report();
}

/// Of the writes, those that the servers on one PostgreSQL database make in parallel: a time on the one
/// leaderboard that every rider shares, a like of any level, an award of experience, and a death, which every
/// player counts.
constexpr size_t kParallelWrites[] = {0, 3, 2, 4};

/// Keeps the client threads of a benchmark of shared servers off the servers' cores, and gives the machine's load
/// beside its figures.
void pin_clients(benchmark::State& state) {
    if (const auto& cores = shared_out_cores()) {
        sched_setaffinity(0, sizeof cores->clients_and_database, &cores->clients_and_database);
    }
    state.counters["load"] = {load_average(), benchmark::Counter::kAvgThreads};
}

/// The first argument picks the write, the second the number of servers on one database.
void server_write_postgresql(benchmark::State& state) {
    const RequestKind& kind = kWrites[kParallelWrites[static_cast<size_t>(state.range(0))]];
    const auto& servers = shared_servers(static_cast<size_t>(state.range(1)));
    state.SetLabel(fmt::format("{} on {} servers", kind.name, servers.size()));
    pin_clients(state);
    Rider rider(state, *servers[static_cast<size_t>(state.thread_index()) % servers.size()]);
    for (auto _ : state) rider.send(kind);
    rider.report();
}

void server_mixed(benchmark::State& state) {
    Rider rider(state, kPopulations[0]);
    for (auto _ : state) rider.send_any();
    rider.report();
}

void server_mixed_postgresql(benchmark::State& state) {
    const auto& servers = shared_servers(static_cast<size_t>(state.range()));
    state.SetLabel(fmt::format("{} servers", servers.size()));
    pin_clients(state);
    Rider rider(state, *servers[static_cast<size_t>(state.thread_index()) % servers.size()]);
    for (auto _ : state) rider.send_any();
    rider.report();
}

BENCHMARK(server_list)->DenseRange(0, std::size(kLists) - 1)->Iterations(kSamples)->UseRealTime();
BENCHMARK(server_lists)->Threads(1)->Threads(16)->Threads(64)->Iterations(kSamples)->UseRealTime();
BENCHMARK(server_read)->DenseRange(0, std::size(kOtherReads) - 1)->Iterations(kSamples)->UseRealTime();
BENCHMARK(server_write)
    ->DenseRange(0, std::size(kWrites) - 1)
    ->Threads(1)
    ->Threads(16)
    ->Threads(64)
    ->Iterations(kSamples)
    ->UseRealTime();
BENCHMARK(server_sign_in)->Threads(1)->Threads(16)->Iterations(kSignIns)->UseRealTime();
/// Each write on one server and then on two, so that the pair sees the machine alike.
void writes_on_one_and_two_servers(benchmark::internal::Benchmark* benchmark) {
    for (int64_t write = 0; write < static_cast<int64_t>(std::size(kParallelWrites)); ++write) {
        benchmark->Args({write, 1})->Args({write, 2});
    }
}

BENCHMARK(server_write_postgresql)
    ->Apply(writes_on_one_and_two_servers)
    ->Threads(1)
    ->Threads(16)
    ->Threads(64)
    ->Iterations(kParallelWriteSamples)
    ->UseRealTime();
BENCHMARK(server_mixed)->Threads(1)->Threads(16)->Threads(64)->Iterations(kMixedRequests)->UseRealTime();
BENCHMARK(server_mixed_postgresql)->Arg(1)->Arg(2)->Threads(16)->Threads(64)->Iterations(kMixedRequests)->UseRealTime();

}  // namespace
}  // namespace kestrane
