/*
 * Checks that the resources and a folder for saved games can be found, then builds the platform,
 * the window and the game in that order and runs the window until it ends. A failure on the way
 * becomes a printed line and a failing exit code.
 */
#include <cstdlib>

#include "app/app.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "platform/files/scratch_folder.h"
#include "platform/runtime/lean_memory.h"
#include "platform/window/window.h"
#include "shell/game.h"

namespace kestrane {
namespace {

// The reason comes without its full stop, which is added here.
int fail(const std::string& reason) {
    console::print("Kestrane cannot start. " + reason + ".");
    return EXIT_FAILURE;
}

constexpr std::string_view kIcon = "icon.png";

int play(const Folders& folders) {
    Platform platform(folders, real_unix_time(), Audio::Output::device);
    prepare_launch(platform);
    // Decoded while the window opens, as the logo is.
    platform.stage.pictures().decode_ahead(kIcon);
    auto gl = GlWindow::open(platform.stage, GlWindow::Mode::on_screen, "Kestrane");
    if (!gl) return fail(gl.error().message);
    Window window(platform, std::move(*gl), kIcon);
    Game game(platform);
    // The default name is one that launch accepts, so its result needs no look.
    launch(game);
    window.run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kestrane

int main() {
    using namespace kestrane;
    hand_back_large_blocks();
    Audio::quiet_device_libraries();
    const Path resources = find_resources();
    if (!file_exists(resources / "kestrane.json")) return fail("Its resources are not in " + resources.string());
    const Path documents = find_documents("Brenvik", "Kestrane");
    if (documents.empty()) return fail("There is no folder to keep the saved games in");
    // Lives in main so that it outlasts play, whose platform is given its path.
    const ScratchFolder temporary;
    return play({resources, documents, temporary.path()});
}
