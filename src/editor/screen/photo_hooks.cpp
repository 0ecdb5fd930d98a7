/*
 * Builds the two callbacks of a photo: one looks up the picture by the piece's name at the time of
 * the call, the other hides or restores what stands around the canvas.
 */
#include "editor/screen/photo_hooks.h"

namespace kestrane::editor {

Photo::Hooks photo_hooks(const Group& controls, Canvas& canvas, Panels& panels, ColorPicker& colors, StatusText& status,
                         Workpiece& piece) {
    const auto show_controls = [controls, &canvas, &panels, &colors, &status](bool shown) {
        controls->visible = shown;
        canvas.show_aids(shown);
        if (shown) return;
        if (panels.is_open(Panel::right)) panels.close();
        colors.close();
        status.hide();
    };
    return {[&piece] { return piece.shelf().picture(piece.name()); }, show_controls};
}

}  // namespace kestrane::editor
