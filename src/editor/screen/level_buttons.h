// The right panel: the level's settings, its start and finish, and what is done with the level as a whole. Its
// timer field stands open again on a screen built anew for another shape of the window.
#pragma once

#include <functional>

#include "editor/document/level_settings.h"
#include "editor/screen/panels.h"

namespace kestrane {
class ColorPicker;
class Game;
class SceneManager;
}  // namespace kestrane

namespace kestrane::editor {

class Canvas;
class Document;
class SwatchPicker;
class ToolButtons;

class LevelButtons {
public:
    struct Actions {
        std::function<void()> help, publish, photograph, test_ride, save;
    };

    LevelButtons(Game& game, Panels& panels, ToolButtons& tools, Canvas& canvas, Document& document,
                 ColorPicker& colors, const Actions& actions);
    /// Leaves word that the timer field is open to the screen built anew in its scene's place, if it is.
    ~LevelButtons();
    LevelButtons(const LevelButtons&) = delete;
    LevelButtons& operator=(const LevelButtons&) = delete;

    /// Once a frame.
    void update();

    Image photo_button, test_ride_button;

private:
    void add_ride_settings();
    void add_timer_arrow(const Place& place, int step);
    void add_background(const Place& place, ColorPicker& colors, SwatchPicker& swatches);
    void change(const std::function<void(LevelSettings&)>& edit);

    SceneManager& scenes_;
    Panels& panels_;
    Document& document_;
    Image stopwatch_, mode_, vehicle_;
    Shape background_;
    Text time_;
    std::vector<Group> timer_cells_;
    bool timer_open_ = false;
    Scope repeating_;  ///< Runs while a timer arrow is held.
};

}  // namespace kestrane::editor
