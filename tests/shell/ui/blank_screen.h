// A game that shows an empty scene, for trying widgets on.
#pragma once

#include <gmock/gmock.h>

#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {

class BlankScreen : public testing::Test {
protected:
    BlankScreen() {
        add_scene<Scene>(game, "blank");
        change_scene();
    }

    void change_scene() {
        // A change is only requested here; settling carries it out at once, so scene() is already
        // the new one when this returns.
        platform.scenes.change("blank");
        platform.scenes.settle();
    }
    Scene& scene() const { return static_cast<Scene&>(*platform.scenes.current()); }

    void wait(double ms) {
        // Time is rounded to whole frames, so a wait shorter than half a frame runs none.
        for (long frames = std::lround(ms / kFrameMs); frames > 0; --frames) platform.run_frame();
    }
    void send(Input::Event event) {
        platform.input.queue(std::move(event));
        // Each event gets a frame of its own, so a key's press and release never fall into the
        // same one.
        platform.run_frame();
    }
    void key(const std::string& name) {
        send(KeyEvent{name, KeyPhase::down});
        send(KeyEvent{name, KeyPhase::up});
    }
    void drag(Vec2 from, Vec2 to) {
        send(Input::RawTouch{1, TouchPhase::began, from});
        send(Input::RawTouch{1, TouchPhase::moved, to});
        send(Input::RawTouch{1, TouchPhase::ended, to});
    }
    void tap(Vec2 at) { drag(at, at); }

    // Order matters: each member is built from the ones above it and destroyed before them.
    TempFolders folders;
    Platform platform{folders, 1, Audio::Output::silent};
    Game game{platform};
    GameState& gWS = game.gWS;
};

}  // namespace kestrane::test
