// A frame of the ride against its physics step, a long level against a short one, drawing, and a restart.
// Each of the later benchmarks also shows, as a counter, its time over that of the one that it is measured against.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>

#include "drive/driver.h"
#include "drive/riding.h"
#include "editor/level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/window/gl_window.h"
#include "ride/ride.h"
#include "shell/store/documents.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

constexpr int kLogoFrames = 220;
/// Eight seconds at full throttle stay on the shortest level.
constexpr int kRunFrames = 480;

/// Gentle waves of round-ended lines, the dearest kind.
Level level_of(int line_count) {
    const auto surface = [](int i) { return Vec2{i * 60.0 - 120, 100 + 8 * std::sin(i * 0.3)}; };
    Level level{.start = Vec2{0, 55}, .vehicle = ride::number_of(ride::Vehicle::motorcycle)};
    for (int i = 0; i < line_count; ++i) level.track.push_back({surface(i), surface(i + 1), kBlack, 8, true});
    return level;
}

class Bench {
public:
    explicit Bench(const Level& level) {
        write_file(folders_.documents / "kestrane.json", R"({"server": "http://127.0.0.1:1/game/"})");
        HelpFlags::all_seen().save(folders_);
        driver_.emplace(folders_).frames(kLogoFrames);
        write_file(folders_.documents / folder::kOwnLevels / "bench", format_level(level));
        enter();
    }

    void enter() {
        ride_own_level(*driver_, "bench");
        driver_->key_down("up");
    }

    Driver* operator->() { return &*driver_; }
    ride::Ride& ride() { return *ride::Ride::current(driver_->game()); }

private:
    test::TempFolders folders_;
    std::optional<Driver> driver_;
};

/// Seconds per iteration of the benchmarks run so far, by name.
std::map<std::string, double>& measured() {
    static std::map<std::string, double> seconds;
    return seconds;
}

/// Wall or process time, summed over what it is running for.
class Stopwatch {
public:
    enum class Clock { wall, process };
    explicit Stopwatch(Clock clock = Clock::wall) : clock_(clock) {}

    void start() { started_ = now(); }
    void stop() { total_ += now() - started_; }

    /// Keeps the time per iteration as `key`, and shows it against that of `baseline` as the counter `counter`.
    void report(benchmark::State& state, const std::string& key, const std::string& counter = {},
                const std::string& baseline = {}) const {
        if (state.iterations() == 0) return;
        const double per_iteration = total_ / static_cast<double>(state.iterations());
        measured()[key] = per_iteration;
        const auto base = measured().find(baseline);
        if (!counter.empty() && base != measured().end() && base->second > 0) {
            state.counters[counter] = per_iteration / base->second;
        }
    }

private:
    double now() const {
        if (clock_ == Clock::process) return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    Clock clock_;
    double started_ = 0, total_ = 0;
};

/// Times `frame`, and calls `enter` untimed whenever a run is over.
Stopwatch time_runs(benchmark::State& state, const std::function<void()>& enter, const std::function<void()>& frame) {
    Stopwatch stopwatch;
    while (state.KeepRunningBatch(kRunFrames)) {
        state.PauseTiming();
        enter();
        state.ResumeTiming();
        stopwatch.start();
        for (int i = 0; i < kRunFrames; ++i) frame();
        stopwatch.stop();
    }
    return stopwatch;
}

void RidePhysicsStep(benchmark::State& state) {
    std::optional<ride::Ground> ground;
    std::optional<ride::Rig> rig;
    std::optional<physics::World> world;
    const Level level = level_of(100);
    const auto enter = [&] {
        world.emplace(ride::kNormalGravity);
        ground.emplace(*world, level.track);
        for (const LevelLine& line : level.track) ground->prepare_around(line.start);
        rig.emplace(*world, ride::vehicle_par(ride::vehicle_of(level)), *level.start);
    };
    time_runs(state, enter, [&] {
        ride::drive_wheels(*rig);
        world->step();
    }).report(state, "step");
}
BENCHMARK(RidePhysicsStep)->Unit(benchmark::kMicrosecond);

/// A frame of game logic should cost at most 4 steps, and on 10,000 lines at most 1.5 times what it does on 100.
void RideFrame(benchmark::State& state) {
    Bench bench(level_of(static_cast<int>(state.range(0))));
    const Stopwatch stopwatch = time_runs(
        state, [&] { bench.enter(); }, [&] { bench->frames(1); });
    if (!bench.ride().simulation.rig().seated()) return state.SkipWithError("the rider fell");
    if (state.range(0) == 100) {
        stopwatch.report(state, "short frame", "per_step", "step");
    } else {
        stopwatch.report(state, "long frame", "per_100_lines", "short frame");
    }
}
BENCHMARK(RideFrame)->ArgName("lines")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The worst case: a bomb at the start, and all the blood there can be.
void RideBloodyFrame(benchmark::State& state) {
    Level level = level_of(100);
    level.bombs = {*level.start};
    Bench bench(level);
    time_runs(
        state, [&] { bench.enter(); }, [&] { bench->frames(1); });
}
BENCHMARK(RideBloodyFrame)->Unit(benchmark::kMicrosecond);

/// Should take less than a frame, 1/60 s.
void RideRestart(benchmark::State& state) {
    Bench bench(level_of(2000));
    Stopwatch stopwatch;
    for (auto _ : state) {
        stopwatch.start();
        bench.ride().restart();
        bench->frames(1);
        stopwatch.stop();
    }
    measured()["one frame"] = 1.0 / 60;
    stopwatch.report(state, "restart", "per_frame", "one frame");
}
BENCHMARK(RideRestart)->Unit(benchmark::kMicrosecond);

/// With the argument 0 the stage is hidden, which leaves clearing and presenting. A drawn frame should cost at most
/// 4 times that.
void RideDrawing(benchmark::State& state) {
    Bench bench(level_of(2000));
    bench->frames(kRunFrames / 2);
    Stage& stage = bench->platform().stage;
    stage.root()->visible = state.range(0) != 0;
    auto window = GlWindow::open(stage, GlWindow::Mode::offscreen);
    if (!window) return state.SkipWithError(window.error().message.c_str());
    (*window)->present();
    Stopwatch stopwatch(Stopwatch::Clock::process);
    for (auto _ : state) {
        stopwatch.start();
        (*window)->present();
        stopwatch.stop();
    }
    const Renderer::Work work = (*window)->renderer().last_frame();
    state.counters["draws"] = work.draws;
    state.counters["triangles"] = work.triangles;
    state.counters["atlas_pages"] = work.atlas_pages;
    if (state.range(0) == 0) {
        stopwatch.report(state, "empty drawing");
    } else {
        stopwatch.report(state, "drawing", "per_empty", "empty drawing");
    }
}
BENCHMARK(RideDrawing)->ArgName("shown")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
