/*
 * Swaps the picture of a single image and resizes it to match.
 */
#include "platform/widgets/frame_animation.h"

namespace kestrane {

FrameAnimation::FrameAnimation(const Group& parent, std::vector<std::string> pictures, Vec2 at)
    : image_(parent->add_image(Picture{}, at)), pictures_(std::move(pictures)) {
    show_frame(1);
}

void FrameAnimation::show_frame(int frame) {
    // With no pictures the upper bound would be 0, below the lower one, which `std::clamp` does
    // not allow.
    if (pictures_.empty()) return;
    frame_ = std::clamp(frame, 1, static_cast<int>(pictures_.size()));
    image_->set_picture(pictures_[frame_ - 1]);
    if (image_->picture) image_->size = image_->picture->size();
}

}  // namespace kestrane
