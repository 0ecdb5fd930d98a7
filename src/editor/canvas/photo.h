// Takes the picture of a level or an object: clears the screen, captures it, shows the capture and stores it.
#pragma once

#include <functional>

#include "platform/display/bitmap.h"
#include "platform/display/group.h"
#include "platform/files/folders.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class Photo {
public:
    struct Hooks {
        /// Where the picture belongs now; the name may change while a capture is on show.
        std::function<Path()> picture_file;
        /// Hides (false) or brings back (true) whatever must not be in the picture.
        std::function<void(bool)> show_controls;
    };

    /// Photographs `subject` into a picture of `picture_size`. The veil goes into `veil_layer`, the capture into
    /// `top_layer`.
    Photo(Game& game, Node subject, Group veil_layer, Group top_layer, PixelSize picture_size, Hooks hooks);
    /// A capture that is still on show is stored.
    ~Photo();

    void press_shutter();
    /// Does at once whatever is left to do of a photo.
    void finish();
    /// Drops a photo that has not been stored yet.
    void discard();
    /// From the press of the shutter until the capture is stored or dropped.
    bool is_under_way() const { return frames_to_capture_ > 0 || static_cast<bool>(shown_) || !capture_file_.empty(); }

private:
    void capture();
    void store();
    void remove_stored_capture();

    Game& game_;
    Node subject_;
    Group veil_layer_, top_layer_;
    PixelSize picture_size_;
    Hooks hooks_;
    int frames_to_capture_ = 0;
    Node veil_, shown_;
    Path capture_file_;    ///< Empty unless a capture waits to be stored.
    std::string jpeg_;     ///< What `capture_file_` holds.
    Path stored_capture_;  ///< A capture whose picture is stored, until it is removed.
    Scope scope_;
    Timer storing_, removing_;
};

}  // namespace kestrane::editor
