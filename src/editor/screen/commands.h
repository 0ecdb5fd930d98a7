// What is done with the open piece as a whole: saving, riding, publishing, deleting and leaving it.
#pragma once

#include "platform/time/clock.h"

namespace kestrane {
class Game;
class Scene;
}  // namespace kestrane

namespace kestrane::editor {

class Photo;
struct Question;
class StatusText;
class Workpiece;

class Commands {
public:
    Commands(Scene& scene, Workpiece& piece, Photo& photo, StatusText& status);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    void save();
    /// Photographs the level first if it has no picture.
    void test_ride();
    /// While a test ride waits for the level's picture to be taken.
    bool is_waiting() const { return ride_retry_.active(); }

    // These ask the player first.
    void publish();
    void remove();
    void exit();
    /// Asks `question` if the piece is unsaved: leave without saving, stay, or save and leave.
    void exit_asking(const Question& question);

private:
    void ride_if_ready();
    void start_publishing();
    bool write();
    void depart();
    void leave_for_lobby();

    Scene& scene_;
    Game& game_;
    Workpiece& piece_;
    Photo& photo_;
    StatusText& status_;
    Timer ride_retry_;
};

}  // namespace kestrane::editor
