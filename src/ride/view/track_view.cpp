/*
 * Draws the level's lines and objects and keeps their pictures in step with the simulation. The
 * constructor makes one node per track object, in track order, and that shared index is what lets
 * events and `update` find the right picture. Events light, squash, fade or remove nodes and set
 * off particles, while `update` carries moving objects along, spins the saws and advances the
 * particles.
 */
#include "ride/view/track_view.h"

#include <fmt/format.h>

#include <map>

#include "level_file/level_colors.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "ride/simulation/object_shapes.h"

namespace kestrane::ride {
namespace {

constexpr std::string_view kLitCheckpoint = "checkpoint_on.png";

constexpr Color kNoGravityFill{1, 1, 0}, kGravityFill{0, 0, 1}, kZoneRim = Color::grey(0.666);
constexpr double kZoneRimWidth = 4;
constexpr double kSmallPortalWidth = 0.4;

/// The scales that a portal is squashed to when it is used.
constexpr Vec2 kEntrySquash{0.2, 0.5}, kExitSquash{0.8, 1.3};
constexpr Vec2 kSmallEntrySquash{0.3, 0.5}, kSmallExitSquash{0.2, 1.5};

// The colour is passed in because scenery and track work it out differently.
Segment segment_of(const LevelLine& line, Color color) {
    return {line.start, line.end, line.thickness, color, line.rounded};
}

/// Each file is read once for the whole program.
struct EffectLibrary {
    // The keys are views, so file names must outlive the library, as string literals do. Adding to
    // a map leaves references to its other effects valid.
    std::map<std::string_view, ParticleEffect> effects;

    // The entry is made before the file is read and stays if that fails. A bad file is thus
    // reported once, and from then on gives an empty effect.
    const ParticleEffect& get(const Folders& folders, std::string_view file) {
        const auto [entry, is_new] = effects.try_emplace(file);
        if (!is_new) return entry->second;
        const auto effect = parse_particle_effect(read_file(folders.resources / file).value_or(""));
        if (!effect) console::fault(fmt::format("Cannot use the particles {}: {}", file, effect.error().message));
        return entry->second = effect.value_or({});
    }
};

}  // namespace

// `add_lines` runs among the initialisers and uses `ride_`, so `ride_` must be set up before
// `objects_`.
TrackView::TrackView(Ride& ride)
    : ride_(ride),
      objects_(add_lines()),
      moving_(ride.simulation.ways().moved_objects()),
      particles_(ride.layers.worldGroup, ride.game.platform.random) {
    for (const TrackObject& object : ride.simulation.track().objects()) {
        // An object without a picture still adds an empty node, otherwise all later indices would
        // be off by one.
        nodes_.push_back(add_object(object));
        if (object.mark == Mark::saw) saws_.push_back(nodes_.back());
    }
    // Comes last, as the handlers look up `nodes_`.
    follow_events();
}

/// Returns the group for the objects, which lie over the scenery.
Group TrackView::add_lines() {
    const Setup& setup = ride_.setup;
    const Segments scenery = ride_.layers.objectGroup->add_segments();
    // Scenery and track go to different layers and have different tests; a line that fails its
    // test is not drawn.
    for (const LevelLine& line : setup.level.scenery) {
        if (fits_the_world(line))
            scenery->segments.push_back(segment_of(line, shown_scenery_color(line, setup.settings.inversion)));
    }
    const Segments solid = ride_.layers.worldGroup->add_segments();
    for (const LevelLine& line : setup.level.track) {
        if (is_usable(line))
            solid->segments.push_back(segment_of(line, shown_track_color(line, setup.settings.inversion)));
    }
    return ride_.layers.objectGroup->add_group();
}

/// Nothing for a way marker, or for a star that was taken before a checkpoint restart.
Node TrackView::add_object(const TrackObject& object) const {
    if (object.mark == Mark::way || (object.mark == Mark::zvezd && !object.body)) return {};
    const double size = object_size(object.mark);
    Node node;
    if (object.mark == Mark::gr_on || object.mark == Mark::gr_off) {
        // A gravity zone is a drawn circle as wide as the object's size, where other objects are
        // pictures.
        const Shape zone =
            objects_->add_circle({}, size / 2, object.mark == Mark::gr_on ? kNoGravityFill : kGravityFill);
        zone->set_stroke(kZoneRimWidth, kZoneRim);
        node = zone;
    } else {
        // The finish goes to the world's layer, not among the other objects.
        const Group& layer = object.mark == Mark::finish ? ride_.layers.worldGroup : objects_;
        node = layer->add_image(object_picture(object.mark), {}, Vec2{size, size});
    }
    node->position = object.placement.position;
    node->rotation = object.placement.rotation;
    node->filter = ride_.setup.picture_filter();
    // Narrows the width only. `flash_portals` must spring back to this same scale.
    if (object.small) node->scale.x = kSmallPortalWidth;

    // A checkpoint lit before a restart starts out lit, at its saved position. This has to follow
    // the general placing above, which it overrides.
    const auto& lit = ride_.game.gWS.save_checkpoint.id;
    if (object.mark == Mark::checkpoint && lit.contains(object.number)) {
        node.as<ImageNode>()->set_picture(kLitCheckpoint);
        node->position = lit.at(object.number);
    }
    return node;
}

// Events carry an index into the track, which is valid for `nodes_` as well.
void TrackView::follow_events() {
    ride_.on<event::StarTaken>([this](const event::StarTaken& taken) { take_star(taken.object); });
    ride_.on<event::PortalUsed>([this](const event::PortalUsed& trip) { flash_portals(trip.entry); });
    ride_.on<event::CheckpointLit>(
        [this](const event::CheckpointLit& lit) { nodes_[lit.object].as<ImageNode>()->set_picture(kLitCheckpoint); });
    ride_.on<event::MineBlinked>([this](const event::MineBlinked& blink) {
        nodes_[blink.object].as<ImageNode>()->set_picture(blink.lit ? "min_a.png" : "min.png");
    });
    ride_.on<event::Exploded>([this](const event::Exploded& explosion) {
        // The burst takes its place from the track, not from the picture that is removed next.
        burst(ride_.setup.settings.inversion ? "explosion_bomb_inv.json" : "explosion_bomb.json", explosion.object);
        nodes_[explosion.object]->remove();
    });
}

// The star rises 100 points while it shrinks and fades. The callback holds its own copy of the
// node, since it runs after this method has returned.
void TrackView::take_star(int star) {
    const Node node = nodes_[star];
    ride_.scene.scope().tween(
        node, {.time = 450, .y = node->position.y - 100, .alpha = 0, .scale = 0.1, .on_complete = [node] {
                   node->remove();
               }});
}

// A portal's exit is the object right after its entry, so a pair must stay together in the track.
void TrackView::flash_portals(int entry) {
    const bool small = ride_.simulation.track()[entry].small;
    const auto squash = [&](const Node& node, Vec2 scale) {
        Scope& scope = ride_.scene.scope();
        // Aims at the resting scale, not at the present one, so using a portal again in mid-squash
        // cannot leave it deformed.
        const Tween spring_back{
            .time = 400, .x_scale = small ? kSmallPortalWidth : 1, .y_scale = 1, .easing = Easing::out_elastic};
        // Ends what is left of an earlier squash, which would pull at the same scale.
        scope.cancel_tweens(node);
        scope.tween(node,
                    {.time = 150, .x_scale = scale.x, .y_scale = scale.y, .on_complete = [&scope, node, spring_back] {
                         // Starts only when the squash is done. `spring_back` is captured by value
                         // because the local one is gone by then.
                         scope.tween(node, spring_back);
                     }});
    };
    squash(nodes_[entry], small ? kSmallEntrySquash : kEntrySquash);
    squash(nodes_[entry + 1], small ? kSmallExitSquash : kExitSquash);

    // Inverted, each portal has the other's colour.
    const bool inverted = ride_.setup.settings.inversion;
    burst("portal_orange.json", inverted ? entry + 1 : entry);
    burst("portal_blue.json", inverted ? entry : entry + 1);
}

// The library is kept by the game rather than the ride, so a restart does not read the files
// again.
void TrackView::burst(std::string_view effect_file, int object) {
    particles_.emit(ride_.game.kept<EffectLibrary>().get(ride_.game.folders, effect_file),
                    ride_.simulation.track()[object].placement.position);
}

// Only objects on a way are moved. Each saw turns by its spin per second divided by the frame
// rate, and `fmod` keeps the angle below a full turn however long the ride lasts.
void TrackView::update() {
    for (const int index : moving_) {
        const TrackObject& object = ride_.simulation.track()[index];
        // A star without a body may have no node, so this test must come before the node is used.
        if (object.body) nodes_[index]->position = object.placement.position;
    }
    // The pictures spin by themselves, so that they do before the start too.
    for (const Node& saw : saws_) saw->rotation = std::fmod(saw->rotation + kSawSpin / kFramesPerSecond, 360);
    particles_.update();
}

}  // namespace kestrane::ride
