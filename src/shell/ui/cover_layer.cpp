#include "shell/ui/cover_layer.h"

#include "shell/scene.h"

namespace kestrane {

CoverLayer::CoverLayer(Scene& scene) : scene_(scene) {}

CoverLayer::~CoverLayer() {
    group_->remove();
}

const Group& CoverLayer::renew() {
    group_->remove();
    group_ = scene_.game().coverGroup->add_group();
    // A screen that stands unseen behind another shows none of it.
    group_->visible = scene_.view()->visible;
    return group_;
}

}  // namespace kestrane
