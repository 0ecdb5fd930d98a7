// Everything that the game runs on, and the order of a frame. It needs no window: `Window` or the driver feeds it.
#pragma once

#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/display/picture_decoder.h"
#include "platform/display/stage.h"
#include "platform/files/settings.h"
#include "platform/files/system.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/scope.h"

namespace kestrane {

class Platform {
public:
    /// Reads the settings, and takes the device profile from them.
    Platform(Folders folders, std::uint64_t seed, Audio::Output output);

    /// 1/60 s of game time: decoded pictures, input, network replies, timers, transitions, frame listeners, physics,
    /// sound.
    void run_frame();

    Folders folders;
    Settings settings;
    System system;
    Random random;
    Clock clock;
    /// The program's scope, for what must outlive its scene.
    Scope scope{clock};
    Stage stage;
    Input input;
    Network network;
    /// For pictures from a server or the documents folder, which may be of any size.
    PictureDecoder decoder;
    Audio audio;
    /// The window has come back from the background.
    Signal<> resumed;
    SceneManager scenes;
};

}  // namespace kestrane
