// Makes the sound device play what the channels say. Nothing flows back from it into the game.
#pragma once

#include <memory>
#include <span>

namespace kestrane::audio {

struct Channel;

class Speaker {
public:
    /// Null, with a line on the console, when the machine has no usable sound device.
    static std::unique_ptr<Speaker> open();

    /// Turns off the sound library's own lines. It reads its switch from the environment, which may change only
    /// while no other thread runs. The system's sound layer below it is quieted by `open`, through its own handler,
    /// so that nothing else written to the standard error is lost while the device opens, on whichever thread.
    static void quiet_library();

    virtual ~Speaker() = default;

    /// Call once a frame, always with the same channels.
    virtual void follow(std::span<const Channel> channels) = 0;
};

}  // namespace kestrane::audio
