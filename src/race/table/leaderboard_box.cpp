/*
 * Lays a touch-blocking panel, its title and a close icon straight onto the parent; centred on x
 * 400 and 500 wide, the panel ends at 650, just left of the icon's 670.
 */
#include "race/table/leaderboard_box.h"

#include "shell/game.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"

namespace kestrane::race {

void add_leaderboard_box(Game& game, const Group& parent, std::function<void()> on_close) {
    parent->add_rect({400, 235}, {500, 350})->block_touches();
    add_text(parent, game.language.get_text("leaderboards"), {400, 87}, 36, kBlack);
    const Image close = parent->add_image("del.png", {670, 79});
    close->set_scale(0.25);
    Button(close, std::move(on_close));
}

}  // namespace kestrane::race
