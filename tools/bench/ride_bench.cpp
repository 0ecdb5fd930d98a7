// A frame of the ride against its physics step, a long level against a short one, drawing, and a restart; the first
// and the last also on the heaviest level of the career. Each of the later benchmarks also shows, as a counter, its
// time over that of the one that it is measured against.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include "drive/driver.h"
#include "drive/riding.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/window/gl_window.h"
#include "ride/ride.h"
#include "shell/state/career_table.h"
#include "shell/store/documents.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

constexpr int kLogoFrames = 220;
/// Where the ride starts a level that names no start.
constexpr Vec2 kDefaultStart{58.5, 32};
/// Eight seconds at full throttle stay on the shortest level.
constexpr int kRunFrames = 480;

/// Gentle waves of round-ended lines, the dearest kind.
Level level_of(int line_count) {
    const auto surface = [](int i) { return Vec2{i * 60.0 - 120, 100 + 8 * std::sin(i * 0.3)}; };
    Level level{.start = Vec2{0, 55}, .vehicle = ride::number_of(ride::Vehicle::motorcycle)};
    for (int i = 0; i < line_count; ++i) level.track.push_back({surface(i), surface(i + 1), kBlack, 8, true});
    return level;
}

struct CareerLevelFile {
    std::string title;
    Level level;
};

/// The career level with the most lines, track and scenery together; nothing while the career has none.
const std::optional<CareerLevelFile>& heaviest_career_level() {
    static const std::optional<CareerLevelFile> heaviest = [] {
        const test::TempFolders folders;
        std::optional<CareerLevelFile> found;
        for (const CareerLevel& entry : all_title_level()) {
            const auto text = read_file(career_level_file(folders, entry.title));
            if (!text) continue;
            Level level = parse_level(*text, LevelForm::career);
            const auto lines = [](const Level& l) { return l.track.size() + l.scenery.size(); };
            if (!found || lines(level) > lines(found->level)) found = {std::string(entry.title), std::move(level)};
        }
        return found;
    }();
    return heaviest;
}

class Bench {
public:
    /// One of the player's own levels.
    explicit Bench(const Level& level) {
        start();
        write_file(folders_.documents / folder::kOwnLevels / "bench", format_level(level));
        enter();
    }
    /// The career's level of that title.
    explicit Bench(std::string career_title) : career_title_(std::move(career_title)) {
        start();
        enter();
    }

    void enter() {
        if (career_title_.empty()) {
            ride_own_level(*driver_, "bench");
        } else {
            ride_career_level(*driver_, career_title_);
        }
        driver_->key_down("up");
    }

    /// None: the game as a returning player opens it, on the main menu.
    Bench() { start(); }

    Driver* operator->() { return &*driver_; }
    ride::Ride& ride() { return *ride::Ride::current(driver_->game()); }

private:
    void start() {
        write_file(folders_.documents / "kestrane.json", R"({"server": "http://127.0.0.1:1/game/"})");
        HelpFlags::all_seen().save(folders_);
        driver_.emplace(folders_).frames(kLogoFrames);
    }

    std::string career_title_;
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

/// Wheels driven on the level's track, with no game around them.
Stopwatch time_physics_steps(benchmark::State& state, const Level& level) {
    std::optional<ride::Ground> ground;
    std::optional<ride::Rig> rig;
    std::optional<physics::World> world;
    const auto enter = [&] {
        world.emplace(ride::kNormalGravity);
        ground.emplace(*world, level.track);
        for (const LevelLine& line : level.track) ground->prepare_around(line.start);
        rig.emplace(*world, ride::vehicle_par(ride::vehicle_of(level)), level.start.value_or(kDefaultStart));
    };
    return time_runs(state, enter, [&] {
        ride::drive_wheels(*rig);
        world->step();
    });
}

void RidePhysicsStep(benchmark::State& state) {
    time_physics_steps(state, level_of(100)).report(state, "step");
}
BENCHMARK(RidePhysicsStep)->Unit(benchmark::kMicrosecond);

/// A frame of game logic should cost at most 4 steps, and on 100,000 lines at most 1.3 times what it does on 100.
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
BENCHMARK(RideFrame)->ArgName("lines")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
void time_restarts(benchmark::State& state, Bench& bench, const std::string& key) {
    Stopwatch stopwatch;
    for (auto _ : state) {
        stopwatch.start();
        bench.ride().restart();
        bench->frames(1);
        stopwatch.stop();
    }
    measured()["one frame"] = 1.0 / 60;
    stopwatch.report(state, key, "per_frame", "one frame");
}

void RideRestart(benchmark::State& state) {
    Bench bench(level_of(2000));
    time_restarts(state, bench, "restart");
}
BENCHMARK(RideRestart)->Unit(benchmark::kMicrosecond);

/// With `shown` false the stage is hidden, which leaves clearing and presenting. A drawn frame should cost at most
/// 4 times that. Keys start with `key`.
void time_drawing(benchmark::State& state, Bench& bench, bool shown, const std::string& key) {
    bench->frames(kRunFrames / 2);
    Stage& stage = bench->platform().stage;
    stage.root()->visible = shown;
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
    if (shown) {
        stopwatch.report(state, key + " drawing", "per_empty", key + " empty drawing");
    } else {
        stopwatch.report(state, key + " empty drawing");
    }
}

void RideDrawing(benchmark::State& state) {
    Bench bench(level_of(2000));
    time_drawing(state, bench, state.range(0) != 0, "own");
}
BENCHMARK(RideDrawing)->ArgName("shown")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The same ratios on the heaviest level of the career.

void RideCareerPhysicsStep(benchmark::State& state) {
    const auto& career = heaviest_career_level();
    if (!career) return state.SkipWithError("the career has no levels");
    state.SetLabel(career->title);
    time_physics_steps(state, career->level).report(state, "career step");
}
BENCHMARK(RideCareerPhysicsStep)->Unit(benchmark::kMicrosecond);

void RideCareerFrame(benchmark::State& state) {
    const auto& career = heaviest_career_level();
    if (!career) return state.SkipWithError("the career has no levels");
    state.SetLabel(career->title);
    Bench bench(career->title);
    time_runs(
        state, [&] { bench.enter(); }, [&] { bench->frames(1); })
        .report(state, "career frame", "per_step", "career step");
}
BENCHMARK(RideCareerFrame)->Unit(benchmark::kMicrosecond);

void RideCareerRestart(benchmark::State& state) {
    const auto& career = heaviest_career_level();
    if (!career) return state.SkipWithError("the career has no levels");
    state.SetLabel(career->title);
    Bench bench(career->title);
    time_restarts(state, bench, "career restart");
}
BENCHMARK(RideCareerRestart)->Unit(benchmark::kMicrosecond);

void RideCareerDrawing(benchmark::State& state) {
    const auto& career = heaviest_career_level();
    if (!career) return state.SkipWithError("the career has no levels");
    state.SetLabel(career->title);
    Bench bench(career->title);
    time_drawing(state, bench, state.range(0) != 0, "career");
}
BENCHMARK(RideCareerDrawing)->ArgName("shown")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

/// Bytes of memory that the program holds resident.
double resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    double total_pages = 0, resident_pages = 0;
    statm >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Bytes of memory that the program has held resident at most.
double peak_resident_bytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

/// The first tutorial as a returning player reaches it: from the main menu through the worlds and the levels, every
/// frame drawn. Shows the peak of resident memory on the way, which only holds as a figure when this benchmark runs
/// alone (`--benchmark_filter=RideMemory`).
void ride_through_the_menus(benchmark::State& state) {
    constexpr int kFramesOnEach = 90;
    Bench bench;
    auto window = GlWindow::open(bench->platform().stage, GlWindow::Mode::offscreen);
    if (!window) return state.SkipWithError(window.error().message.c_str());
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            bench->frames(1);
            (*window)->present();
        }
    };
    run(kFramesOnEach);
    for (const std::string_view scene : {"selectlevelWorld", "selectlevelGame", "game"}) {
        bench->key("space");
        run(kFramesOnEach);
        if (bench->where() != scene) return state.SkipWithError("the menus led elsewhere");
    }
    bench->key_down("up");
    run(3 * kFramesOnEach);
    state.counters["menus_peak_mb"] = peak_resident_bytes() / (1 << 20);
}

/// Restarts and scene changes, each drawn, should grow memory by less than 5%: from after the first few, once the
/// caches are warm, to the end.
void RideMemory(benchmark::State& state) {
    constexpr int kWarmUp = 20, kChanges = 500;
    ride_through_the_menus(state);
    const auto& career = heaviest_career_level();
    Bench bench = career ? Bench(career->title) : Bench(level_of(2000));
    auto window = GlWindow::open(bench->platform().stage, GlWindow::Mode::offscreen);
    if (!window) return state.SkipWithError(window.error().message.c_str());
    const auto run = [&](int frames) {
        bench->frames(frames);
        (*window)->present();
    };
    double settled = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp + kChanges; ++i) {
            if (i == kWarmUp) settled = resident_bytes();
            bench.ride().restart();
            run(3);
            bench->scene("menu");
            run(3);
            bench.enter();
            run(3);
        }
    }
    state.counters["resident_mb"] = resident_bytes() / (1 << 20);
    state.counters["growth_percent"] = 100 * (resident_bytes() / settled - 1);
}
BENCHMARK(RideMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrane
