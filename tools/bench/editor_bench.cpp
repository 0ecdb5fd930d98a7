// One frame of drawing a line in the editor, in a small and in a large level with the same lines in view.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "editor/shelf/shelf.h"
#include "platform/files/files.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

constexpr int kLinesToAScreen = 100;
constexpr int kLogoFrames = 220;

/// Screenfuls of lines, side by side; the first is in view.
Level level_of(int line_count) {
    Level level{.view = LevelView{}};
    for (int i = 0; i < line_count; ++i) {
        const int screen = i / kLinesToAScreen;
        const Vec2 start{screen * 820.0 + 10 + i % 10 * 78, 20.0 + i / 10 % 10 * 44};
        level.track.push_back({start, start + Vec2{70, 30}});
    }
    return level;
}

void EditorDrawingFrame(benchmark::State& state) {
    const test::TempFolders folders;
    write_file(folders.documents / "kestrane.json", R"({"server": "http://127.0.0.1:1/game/"})");
    HelpFlags::all_seen().save(folders);
    Driver driver(folders);
    driver.frames(kLogoFrames);

    const editor::Shelf shelf(folders, LevelForm::level);
    shelf.save("bench", level_of(static_cast<int>(state.range(0))));
    driver.gWS().nLevel = "bench";
    driver.gWS().pathLevel = shelf.file("bench");
    driver.scene("editor");

    const bool rendered = state.range(1) != 0;
    if (rendered) driver.picture();  // Sets the renderer up.
    double x = 0;
    for (auto _ : state) {
        x = std::fmod(x + 7, 500);
        driver.mouse({150 + x, 300}, true);
        driver.frames(1);
        if (rendered) benchmark::DoNotOptimize(driver.picture());
    }
}

BENCHMARK(EditorDrawingFrame)
    ->ArgNames({"lines", "rendered"})
    ->ArgsProduct({{100, 10'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrane
