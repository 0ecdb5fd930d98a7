/*
 * Creates five texts once and rewrites them from the game state and the workbench on each update.
 * It keeps references to both, so they must outlive it.
 */
#include "editor/screen/readouts.h"

#include <fmt/format.h>

#include "editor/tools/gesture.h"
#include "shell/game.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::editor {

Readouts::Readouts(const Game& game, const Group& parent, const Workbench& bench) : game_(game), bench_(bench) {
    const Layout layout(game);
    const double size = layout.tablet ? 14 : 20;
    const auto add_row = [&](int row) {
        // The rows lie 1.15 text sizes apart: at size 20 they stand 20, 43, 66 and 89 below the
        // layout's origin.
        return add_text(parent, "", layout.origin + Vec2{20, size * (1 + 1.15 * row)}, size, kBlack, Align::left);
    };
    tool_ = add_row(0);
    dx_ = add_row(1);
    dy_ = add_row(2);
    line_count_ = add_row(3);
    zoom_ = add_text(parent, "", {400, layout.origin.y + size}, size, kBlack);
}

void Readouts::update(bool with_line_count) const {
    const Document& document = bench_.document;
    tool_->text = game_.gWS.sav_tool.label;
    dx_->text = fmt::format("x: {:.0f}", bench_.line_extent.x);
    dy_->text = fmt::format("y: {:.0f}", bench_.line_extent.y);
    // Hiding the count does not stop its text from being kept up to date.
    line_count_->visible = with_line_count;
    line_count_->text =
        fmt::format("line: {}", document.count(ItemKind::track_line) + document.count(ItemKind::scenery_line));
    zoom_->text = document.camera.zoom_label();
}

}  // namespace kestrane::editor
