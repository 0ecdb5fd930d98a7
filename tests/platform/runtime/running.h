// A platform with no game on it.
#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/platform.h"
#include "tests/support/temp_folders.h"

namespace kestrane {

class Running : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) platform.run_frame();
    }

    void finger(TouchPhase phase, Vec2 position, int id = 1) {
        // One event to a frame, so two calls are never handled together and a tap takes two
        // frames.
        platform.input.queue(Input::RawTouch{id, phase, position});
        frames(1);
    }

    void tap(Vec2 position) {
        finger(TouchPhase::began, position);
        finger(TouchPhase::ended, position);
    }

    // The order matters: the platform is built on the folders, and the root and the scope on the
    // platform.
    test::TempFolders folders;
    Platform platform{folders, 1, Audio::Output::silent};
    Group root = platform.stage.root();
    Scope scope{platform.clock};
    std::string log;
};

}  // namespace kestrane
