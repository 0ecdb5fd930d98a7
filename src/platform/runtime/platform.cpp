#include "platform/runtime/platform.h"

namespace kestrane {

Platform::Platform(Folders game_folders, std::uint64_t seed, Audio::Output output)
    : folders(std::move(game_folders)),
      settings(load_settings(folders)),
      system{.device = device_profile(settings.device)},
      random(seed),
      stage(folders.resources),
      input(stage.root()),
      network(settings),
      audio(folders.resources, output),
      scenes(stage.root(), clock) {
    stage.reshaped.connect(scope, [this] { scenes.relayout(); });
}

void Platform::run_frame() {
    scenes.settle();
    clock.begin_frame();
    // First, so that a picture asked for in this frame comes at the next one at the soonest.
    decoder.poll();
    // After each event, so that no later one reaches the listeners of a scene that has been left.
    while (input.deliver_next(clock.now_ms())) scenes.settle();
    network.poll();
    clock.finish_frame();
    scenes.settle();
    audio.update();
}

}  // namespace kestrane
