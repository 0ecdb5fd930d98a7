/*
 * Replays a decoded record as a simulated figure: every kSampleFrames ticks the next sample sets
 * new targets, joints draw the frame and front wheel toward them, and the physics step moves the
 * rest of the body along. A sample without a front wheel marks the fall: the rider comes off, and
 * the torso gets a joint in place of the wheel's. When the samples run out, the joints go and the
 * figure is left to the physics. The constructor already makes the first step.
 */
#include "race/replay/ghost_rider.h"

#include <fmt/format.h>

#include "platform/core/utf8.h"
#include "platform/runtime/platform.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

/// A little longer than from one sample to the next, which smooths the corners.
constexpr double kGlideFrames = 18;
constexpr Vec2 kTagOffset{0, -60};
constexpr Color kPlaceColors[] = {kGold, Color::grey(0.752), {0.84, 0.498, 0.196}};
constexpr int kLongestNick = 20;  // characters

/// An identifier for which no picture ships falls back on the plain one.
ride::FigureLook look_of(const GhostRecord& record, PictureLibrary& pictures) {
    ride::FigureLook look{ride::vehicle_numbered(record.vehicle.vehicle), record.rider.parts_in_effect(),
                          record.rider.preview_colors()};
    const auto keep_if_shipped = [&](std::string& id, const std::string& wanted, std::string_view stem,
                                     const char* plain) {
        id = pictures.find(fmt::format("{}_{}.png", stem, wanted)) ? wanted : plain;
    };
    keep_if_shipped(look.parts.head, look.parts.head, "customize/head", "1");
    keep_if_shipped(look.parts.body, look.parts.body, "customize/torso", "1");
    keep_if_shipped(look.parts.hands, look.parts.hands, "customize/arm_a", "1");
    keep_if_shipped(look.parts.legs, look.parts.legs, "customize/leg_a", "1");
    // Only the bicycle's frame and wheel choices are looked up; other vehicles keep what the look
    // was built with.
    if (look.vehicle == ride::Vehicle::bicycle) {
        keep_if_shipped(look.RamSel, record.vehicle.frame_in_effect(), "v1", "s1");
        keep_if_shipped(look.WhSel, record.vehicle.wheel_in_effect(), "wheel1", "s1");
    }
    return look;
}

// `slot` picks the colour of the level's plate and must be 0 to 2, the range of kPlaceColors. The
// nick's colour follows the record's own standing instead.
Group add_name_tag(const Group& parent, const GhostRecord& record, int slot) {
    Group tag = parent->add_group();
    const auto add_plate = [&tag](const Text& text, Color fill) {
        const Vec2 centre = text->position + text->local_bounds().centre();
        const Shape plate = tag->add_rect(centre, {text->width() + 10, 20}, fill.with_alpha(0.7));
        plate->set_stroke(2, kWhite);
        plate->to_back();
    };
    const Color nick_color = record.standing == 1 ? kGold : record.standing == 2 ? kRed : kWhite;
    // Cut by characters, not bytes, so that no UTF-8 sequence is split.
    const Text nick = add_text(tag, record.nick.substr(0, utf8_offset(record.nick, kLongestNick)), {}, 16, nick_color);
    add_plate(nick, Color::grey(0.5));
    // With a nick 80 wide the level ends at x = -80 / 2 - 10 = -50, which leaves 5 for the padding
    // of either plate.
    add_plate(
        add_text(tag, std::to_string(record.player_level), {-nick->width() / 2 - 10, 0}, 16, kWhite, Align::right),
        kPlaceColors[slot]);
    return tag;
}

}  // namespace

Vec2 GhostRider::Pull::point() const {
    // After 9 of the 18 frames the point is halfway; from 18 on the cap holds it at the target.
    return lerp(from, to, std::min(1.0, frames / kGlideFrames));
}

void GhostRider::Pull::head_for(Vec2 target) {
    // The new glide begins where the old one has got to, so the target does not jump. This must be
    // read before `to` and `frames` change.
    from = point();
    to = target;
    frames = 0;
}

// Members are built in the order of their declaration: the figure and tag read record_, the rig
// needs world_ and figure_, and the pulls need the rig's bodies.
GhostRider::GhostRider(const ride::Ride& ride, GhostRecord record, int slot)
    : record_(std::move(record)),
      figure_(ride.layers.main_s, look_of(record_, ride.game.platform.stage.pictures())),
      tag_(add_name_tag(ride.layers.main_top, record_, slot)),
      ground_(world_, ride.setup.level.track),
      rig_(world_, figure_.par(), ride.simulation.rig().chassis.frameBox.position()),
      frame_(start_pull(rig_.chassis.frameBox)),
      front_wheel_(start_pull(rig_.chassis.front.body)) {
    figure_.group()->filter = ride.setup.picture_filter();
    if (!ride.simulation.has_vehicle()) {
        rig_.remove_vehicle();
        figure_.hide_vehicle();
    }
    step();
}

GhostRider::Pull GhostRider::start_pull(const physics::Body& body) {
    return {world_.add_touch(body, body.position()), body.position(), body.position()};
}

void GhostRider::step() {
    if (ticks_++ % kSampleFrames == 0) take_sample();
    for (Pull* pull : {&frame_, &front_wheel_, &torso_}) {
        ++pull->frames;
        pull->joint.set_target(pull->point());
    }
    rig_.check_front_fork();
    driving_ ? ride::drive_wheels(rig_) : ride::free_wheels(rig_);
    // The ground must be ready around the bodies before the world steps; the figure and tag are
    // placed after it, so that they show this tick's result.
    rig_.for_each_body([this](const physics::Body& body) { ground_.prepare_around(body.position()); });
    world_.step();

    figure_.show(rig_.pose());
    tag_->position = torso() + kTagOffset;
}

void GhostRider::take_sample() {
    // step() has already raised ticks_: were kSampleFrames 15, ticks 1, 16 and 31 would give keys
    // 1, 2 and 3. Sample 0 is never a target.
    const std::size_t key = ticks_ / kSampleFrames + 1;
    if (key >= record_.samples.size()) {
        for (const Pull* pull : {&frame_, &front_wheel_, &torso_}) pull->joint.remove();
        driving_ = false;
        return;
    }
    const GhostSample& sample = record_.samples[key];
    // The position is the frame's while the racer is seated and the torso's after a fall; the
    // frame is drawn to it either way.
    frame_.head_for(sample.position);
    if (sample.front_wheel) return front_wheel_.head_for(*sample.front_wheel);

    if (!std::exchange(fallen_, true)) {
        rig_.dismount();
        driving_ = false;
        // Left to pull, the wheel's point would pin the vehicle to the place of the fall.
        front_wheel_.joint.remove();
        torso_ = start_pull(rig_.rider[ride::Part::torsoA]);
    }
    torso_.head_for(sample.position);
}

}  // namespace kestrane::race
