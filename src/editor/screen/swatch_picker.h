// Opens the colour or size panel from one of the editor's swatches, and opens it again from the same swatch on a
// screen built anew for another shape of the window.
#pragma once

#include <functional>
#include <map>
#include <optional>

namespace kestrane {
class ColorPicker;
class Game;
}  // namespace kestrane

namespace kestrane::editor {

enum class Swatch { line_color, line_size, background };

/// A member of its scene, like the picker, which must outlast it.
class SwatchPicker {
public:
    SwatchPicker(Game& game, const ColorPicker& colors) : game_(game), colors_(colors) {}
    /// Leaves word of the swatch whose panel is open to the screen built anew in its scene's place, if it is.
    ~SwatchPicker();
    SwatchPicker(const SwatchPicker&) = delete;
    SwatchPicker& operator=(const SwatchPicker&) = delete;

    /// `toggle` opens the swatch's panel, or closes it when it is open.
    void add(Swatch swatch, std::function<void()> toggle);
    /// As a tap on the swatch does.
    void toggle(Swatch swatch);
    /// Opens the panel that was open on the screen that this one was built anew from; once every swatch is added.
    void reopen_if_carried();

private:
    Game& game_;
    const ColorPicker& colors_;
    std::map<Swatch, std::function<void()>> toggles_;
    /// The swatch that opened a panel last; the panel may have closed since.
    std::optional<Swatch> last_opened_;
};

}  // namespace kestrane::editor
