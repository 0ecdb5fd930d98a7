// Where a screen lays what covers the whole of it, such as a chest or the sign-in form. The counters of the head-up
// display stand above every screen, so a backdrop among the screen's own objects would leave them bright; this layer
// lies above them, so that they dim with the rest, and below the tutorial, the dialog and the toast.
#pragma once

#include "platform/display/handle.h"

namespace kestrane {

class Scene;

/// A member of its screen: what it holds goes with it.
class CoverLayer {
public:
    explicit CoverLayer(Scene& scene);
    ~CoverLayer();
    CoverLayer(const CoverLayer&) = delete;
    CoverLayer& operator=(const CoverLayer&) = delete;

    /// A new, empty group in place of the one before, in the screen's coordinates.
    const Group& renew();
    const Group& group() const { return group_; }

private:
    Scene& scene_;
    Group group_;
};

}  // namespace kestrane
