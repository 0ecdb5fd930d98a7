/*
 * Compares the count of failed writes with the last one seen, each frame, and answers a change
 * with at most one toast.
 */
#include "shell/ui/save_notice.h"

#include <cstdint>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/toast.h"

namespace kestrane {

void report_failed_saves(Game& game) {
    // Starting from the present count leaves earlier failures unreported; several failures within
    // one frame give a single notice.
    game.platform.scope.each_frame([&game, seen = failed_writes()]() mutable {
        const std::uint64_t failed = failed_writes();
        if (failed == seen) return;
        seen = failed;
        const Texts& language = game.language;
        if (game.toast.shows(language.get_text("save_failed"))) return;
        if (!game.toast.shows(language.get_text("progress_not_saved"))) game.toast.say("progress_not_saved");
    });
}

}  // namespace kestrane
