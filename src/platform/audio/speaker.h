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

    virtual ~Speaker() = default;

    /// Call once a frame, always with the same channels.
    virtual void follow(std::span<const Channel> channels) = 0;
};

}  // namespace kestrane::audio
