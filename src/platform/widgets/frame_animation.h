// An image that shows one picture of a list at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

namespace kestrane {

class FrameAnimation {
public:
    FrameAnimation() = default;
    /// Starts on the first picture.
    FrameAnimation(const Group& parent, std::vector<std::string> pictures, Vec2 at = {});

    const Image& image() const { return image_; }

    /// Counted from 1, and kept within the list. The image takes that picture's size.
    void show_frame(int frame);
    int frame() const { return frame_; }

private:
    Image image_;
    std::vector<std::string> pictures_;
    int frame_ = 1;
};

}  // namespace kestrane
