// A frame of the ride against its physics step, a long level against a short one, drawing, and a restart.
#include <benchmark/benchmark.h>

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

/// Times `frame`, and calls `enter` untimed whenever a run is over.
void time_runs(benchmark::State& state, const std::function<void()>& enter, const std::function<void()>& frame) {
    while (state.KeepRunningBatch(kRunFrames)) {
        state.PauseTiming();
        enter();
        state.ResumeTiming();
        for (int i = 0; i < kRunFrames; ++i) frame();
    }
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
    });
}
BENCHMARK(RidePhysicsStep)->Unit(benchmark::kMicrosecond);

void RideFrame(benchmark::State& state) {
    Bench bench(level_of(static_cast<int>(state.range(0))));
    time_runs(
        state, [&] { bench.enter(); }, [&] { bench->frames(1); });
    if (!bench.ride().simulation.rig().seated()) state.SkipWithError("the rider fell");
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

void RideRestart(benchmark::State& state) {
    Bench bench(level_of(2000));
    for (auto _ : state) {
        bench.ride().restart();
        bench->frames(1);
    }
}
BENCHMARK(RideRestart)->Unit(benchmark::kMicrosecond);

/// With the argument 0 the stage is hidden, which leaves clearing and presenting.
void RideDrawing(benchmark::State& state) {
    Bench bench(level_of(2000));
    bench->frames(kRunFrames / 2);
    Stage& stage = bench->platform().stage;
    stage.root()->visible = state.range(0) != 0;
    auto window = GlWindow::open(stage, GlWindow::Mode::offscreen);
    if (!window) return state.SkipWithError(window.error().message.c_str());
    (*window)->present();
    for (auto _ : state) (*window)->present();
}
BENCHMARK(RideDrawing)->ArgName("shown")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
