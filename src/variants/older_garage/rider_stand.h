// The older garage's rider: the early rider's jointed figure sitting on an unseen mount on a stand, nudged at random,
// with the skin's pictures laid over its plain shapes.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/world.h"
#include "platform/time/scope.h"
#include "platform/widgets/frame_animation.h"
#include "variants/early_game/rider.h"

namespace kestrane::variants {

class RiderStand {
public:
    RiderStand(Clock& clock, Random& random, const Group& parent);

    void set_colors(const RiderColors& colors);
    /// Skins 2 and 3 hide the plain shapes, and have heads of their own.
    void set_head_and_skin(int head, int skin);
    /// Stops the nudging; the figure stays.
    void stop() { nudging_.renew(); }

    Vec2 torso_position() const { return rider_->torso.position(); }

private:
    /// A body holds one tied node, its plain shape, so its picture is moved after it every frame.
    struct Picture {
        FrameAnimation animation;
        physics::Body body;
        bool is_head = false;
    };

    void add_mount_and_stand(const Group& stand, const Group& mount_layer);
    void tie_to_mount();
    void follow();
    void add_picture(const Group& layer, std::string_view stem, int frames, const physics::Body& body, double scale,
                     bool is_head = false);

    Scope scope_, nudging_;
    physics::World world_;
    Group behind_, back_pictures_, in_front_, front_pictures_;
    physics::Body mount_;
    std::optional<early::Rider> rider_;
    std::vector<Picture> pictures_;
};

}  // namespace kestrane::variants
