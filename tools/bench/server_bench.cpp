// The real server program over loopback, with 100,000 levels and 100,000 records on one level.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <random>

#include "editor/level_file/level_file.h"
#include "server/config.h"
#include "server/store/store.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

constexpr int kPopulation = 100'000;  // of players, of levels, and of records on the level "Loop"
constexpr int kAuthors = 2000;
constexpr int kSecondsBetweenLevels = 60;
constexpr int kSamples = 500;
constexpr int kMixedClients = 4;
constexpr int kMixedRequests = 2500;  // for each client

void fill(const Path& folder) {
    backend::Store store(folder);
    const std::string text = format_level(test::flat_level());
    const backend::UnixTime first_listed = backend::system_time() - kPopulation * kSecondsBetweenLevels;
    std::mt19937 random(1);
    store.database.transaction([&] {
        for (int i = 0; i < kPopulation; ++i) {
            const backend::Id player = store.players.add(fmt::format("nick{}", i), "");
            const backend::NewLevel level{fmt::format("Hill{}", i), i % kAuthors + 1, 1, text};
            store.levels.add(level, first_listed + i * kSecondsBetweenLevels);
            store.records.submit(backend::Board::local_level("Loop"), backend::Order::ascending, player,
                                 10 + static_cast<double>(random() % 50'000) / 1000);
        }
        // Two levels in three have likes, and one in ten has enough to be featured.
        store.database.run("UPDATE levels SET likes = 90 / (id * 7919 % 100 + 1) * (id * 7919 % 100 < 67)");
    });
}

const test::ServerProcess& busy_server() {
    static const test::TempFolders folders;
    static const test::ServerProcess server = [] {
        fill(folders.documents);
        return test::ServerProcess({"--data", folders.documents});
    }();
    return server;
}

/// In a path, {0} stands for a random number below the population, {1} for one below the number of authors,
/// and {2} for the sender's nick.
struct RequestKind {
    const char* name;
    const char* path;
};

constexpr RequestKind kReads[] = {
    {"newest", "scr/get_lev_data.php?t=levels&c=date&n=DESC&s={0}&l=30"},
    {"featured", "scr/get_lev_data_featured.php?t=levels&c=date&n=DESC&s={1}&l=30"},
    {"today", "scr/get_lev_data_today.php?t=levels&c=likes&n=DESC&s=0&l=30"},
    {"week", "scr/get_lev_data_week.php?t=levels&c=likes&n=DESC&s={1}&l=30"},
    {"month", "scr/get_lev_data_month.php?t=levels&c=likes&n=DESC&s={1}&l=30"},
    {"anytime", "scr/get_lev_data_anytime.php?t=levels&c=likes&n=DESC&s={0}&l=30"},
    {"author", "scr/get_lev_data_find_user.php?t=levels&f=nick{1}&c=date&n=DESC&s=0&l=30"},
    {"subscribed", "scr/get_lev_data_find_follower.php?t=levels&f='nick{1}','nick7'&c=date&n=DESC&s=0&l=30"},
    {"search", "scr/get_lev_data_find.php?t=levels&f=ll{1}&c=date&n=DESC&s=0&l=30"},
    {"search_matching_all", "scr/get_lev_data_find.php?t=levels&f=hill&c=date&n=DESC&s={0}&l=30"},
    {"challenge", "scr/get_lev_data_random.php?t=levels&c=date&n=DESC&n=149"},
    {"ranks", "/scr/get_table.php?l=Loop&n=nick{0}&b=game_rec&s=ASC"},
    {"best_results", "/scr/get_highscores.php?l=Loop&b=game_rec&s=ASC"},
    {"top_players", "/get_highscores_score.php?"},
};

constexpr RequestKind kWrites[] = {
    {"time", "/scr/add_time.php?l=Loop&n={2}&t=1{1}.5&b=game_rec"},
    {"first_time", "/scr/add_time.php?l=Hill{0}&n={2}&t=12.5&b=game_rec_online"},
    {"experience", "/scr/add_global_score.php?n={2}&s=30"},
    {"like", "scr/add_likes.php?n=Hill{0}"},
    {"death", "scr/add_died.php?"},
};

/// A signed-in player who sends requests and times them.
class Rider {
public:
    explicit Rider(benchmark::State& state) : state_(state), client_(busy_server().address()) {
        client_.sign_up(nick_);
    }

    void send(const RequestKind& kind) {
        const std::string path = fmt::format(fmt::runtime(kind.path), below(kPopulation), below(kAuthors), nick_);
        const auto start = std::chrono::steady_clock::now();
        if (!client_.post(path).ok()) state_.SkipWithError(kind.name);
        times_.push_back(std::chrono::steady_clock::now() - start);
    }

    void send_any() {
        const size_t pick = below(std::size(kReads) + std::size(kWrites));
        send(pick < std::size(kReads) ? kReads[pick] : kWrites[pick - std::size(kReads)]);
    }

    void report() {
        std::sort(times_.begin(), times_.end());
        state_.counters["p99_ms"] = {times_.at(times_.size() * 99 / 100).count(), benchmark::Counter::kAvgThreads};
        state_.counters["server_MB"] = {busy_server().peak_megabytes(), benchmark::Counter::kAvgThreads};
        state_.SetItemsProcessed(state_.iterations());
    }

private:
    size_t below(size_t bound) { return random_() % bound; }

    benchmark::State& state_;
    std::mt19937 random_{std::random_device{}()};
    std::string nick_ = fmt::format("r{:x}", random_() | 0x100);
    test::TestClient client_;
    std::vector<std::chrono::duration<double, std::milli>> times_;
};

void server_read(benchmark::State& state) {
    const RequestKind& kind = kReads[state.range()];
    state.SetLabel(kind.name);
    Rider rider(state);
    for (auto _ : state) rider.send(kind);
    rider.report();
}

void server_mixed(benchmark::State& state) {
    Rider rider(state);
    for (auto _ : state) rider.send_any();
    rider.report();
}

BENCHMARK(server_read)->DenseRange(0, std::size(kReads) - 1)->Iterations(kSamples)->UseRealTime();
BENCHMARK(server_mixed)->Threads(kMixedClients)->Iterations(kMixedRequests)->UseRealTime();

}  // namespace
}  // namespace kestrane
