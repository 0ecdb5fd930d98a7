/*
 * Follows each finger from beginning to end and offers its touches to the listening objects under
 * it, topmost first, until one consumes them; what is left goes to the signals. While a finger has
 * a focus, that object and its parents are asked instead. A finger that strays becomes a drag,
 * which may pass the focus to a group that takes drags. One that ends without straying gives a tap
 * after its release has been delivered.
 */
#include "platform/input/touch_router.h"

#include "platform/display/group.h"

namespace kestrane {
namespace {

/// A finger that strays further than this, in points, is dragging and gives no tap.
constexpr double kDragDistance = 5;
constexpr double kDoubleTapDistance = 20;
constexpr double kDoubleTapMs = 400;

/// Appends the objects with listeners that lie under the point, top down and children before their group.
bool collect_hits(const Node& node, Vec2 point_in_parent, bool listener_above, std::vector<Node>& hits) {
    // An unseen object with `hit_testable` still takes part; otherwise its whole subtree is
    // skipped.
    if ((!node->visible || node->alpha <= 0) && !node->hit_testable) return false;
    const bool listens = !node->touch_listeners().empty() || !node->tap_listeners().empty();
    const bool is_group = node->kind() == NodeKind::group;
    // A leaf without listeners matters only as the area of a listening group above it.
    if (!is_group && !listens && !listener_above) return false;

    const Vec2 point = node->transform().inverse()(point_in_parent);
    bool hit = false;
    if (is_group) {
        const auto& group = static_cast<const GroupNode&>(*node);
        if (group.clip && !group.clip->contains(point)) return false;
        for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
            // No early exit: siblings further down are collected too, since those above may not
            // consume the event.
            hit |= collect_hits(*child, point, listens || listener_above, hits);
        }
    } else {
        hit = node->covers(point);
    }
    if (hit && listens) hits.push_back(node);
    return hit;
}

std::vector<Node> objects_under(const Group& root, Vec2 point) {
    std::vector<Node> hits;
    collect_hits(root, point, false, hits);
    return hits;
}

std::vector<Node> with_parents(Node node) {
    std::vector<Node> chain;
    for (; node; node = node->parent()) chain.push_back(node);
    return chain;
}

Node drag_taker_of(const std::vector<Node>& receivers) {
    for (const Node& receiver : receivers) {
        for (const Node& node : with_parents(receiver)) {
            // The topmost receiver's chain is searched first, from the object outward, so its
            // nearest such group wins.
            if (const Group group = node.as<GroupNode>(); group && group->takes_drags) return node;
        }
    }
    return {};
}

/// Takes the listeners by value, since one may remove its own object. Returns whether any consumed the event.
template <class Listener, class Event>
bool offer(const Node& target, std::vector<Listener> listeners, Event event) {
    event.target = target;
    bool consumed = false;
    for (const Listener& listener : listeners) {
        // A listener that consumes the event does not stop the same target's others; only later
        // targets miss it.
        if (target) console::guarded([&] { consumed |= listener(event); });
    }
    return consumed;
}

}  // namespace

TouchRouter::TouchRouter(Group root, Signal<const TouchEvent&>& touch, Signal<const TapEvent&>& tap)
    : root_(std::move(root)), touch_(touch), tap_(tap) {}

void TouchRouter::route(int id, TouchPhase phase, Vec2 position, double now_ms) {
    const auto found = fingers_.find(id);
    if (phase == TouchPhase::began) {
        // A second beginning for a finger still down first cancels the old touch, which gives no
        // tap.
        if (found != fingers_.end()) end(id, found->second, TouchPhase::cancelled, now_ms);
        return begin(id, position);
    }
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    if (phase == TouchPhase::moved) return move(id, finger, position);
    finger.position = position;
    end(id, finger, phase, now_ms);
}

void TouchRouter::set_focus(int id, const Node& node) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end()) finger->second.focus = node;
}

std::map<int, Vec2> TouchRouter::fingers_down() const {
    std::map<int, Vec2> down;
    for (const auto& [id, finger] : fingers_) down.emplace(id, finger.position);
    return down;
}

void TouchRouter::begin(int id, Vec2 position) {
    // Later insertions and removals of other fingers leave this reference valid, as the map never
    // moves its elements.
    Finger& finger = fingers_[id] = {position, position};
    finger.first_receivers = deliver(id, finger, TouchPhase::began);
    finger.drag_taker = drag_taker_of(finger.first_receivers);
}

void TouchRouter::move(int id, Finger& finger, Vec2 position) {
    if (position == finger.position) return;
    finger.position = position;
    // From a start at (0, 0), (3, 4) is exactly 5 away and no drag, while (6, 0) is one. Coming
    // back does not undo it.
    if (!finger.dragged && distance(position, finger.start) > kDragDistance) {
        finger.dragged = true;
        // Done before the move is delivered, so the group that takes over hears this very move.
        if (finger.drag_taker) hand_over_drag(id, finger);
    }
    deliver(id, finger, TouchPhase::moved);
}

void TouchRouter::end(int id, Finger& finger, TouchPhase phase, double now_ms) {
    const Vec2 position = finger.position;
    // The distance is measured again because a release can land far away with no move before it.
    const bool taps =
        phase == TouchPhase::ended && !finger.dragged && distance(position, finger.start) <= kDragDistance;
    // Looked up before the release is delivered, so that what the release opens does not get the tap.
    const std::vector<Node> tapped = taps ? objects_under(root_, position) : std::vector<Node>{};
    deliver(id, finger, phase);
    // The finger is gone from `fingers_down` by the time tap listeners run.
    fingers_.erase(id);
    if (taps) deliver_tap(tapped, position, now_ms);
}

void TouchRouter::hand_over_drag(int id, Finger& finger) {
    const TouchEvent cancelled{TouchPhase::cancelled, finger.position, finger.start, id};
    for (const Node& receiver : finger.first_receivers) {
        // The group that takes the drag may be a first receiver itself; its touch goes on, so it
        // gets no cancellation.
        if (receiver != finger.drag_taker) offer(receiver, receiver->touch_listeners(), cancelled);
    }
    finger.focus = finger.drag_taker;
}

std::vector<Node> TouchRouter::deliver(int id, Finger& finger, TouchPhase phase) {
    TouchEvent event{phase, finger.position, finger.start, id, {}, &finger.focus};
    std::vector<Node> receivers;
    // The targets are fixed before the first listener runs, so a focus set during delivery counts
    // from the next event.
    for (const Node& target : finger.focus ? with_parents(finger.focus) : objects_under(root_, finger.position)) {
        // Recorded before the offer, so the list includes the object that consumed the event.
        receivers.push_back(target);
        if (offer(target, target->touch_listeners(), event)) return receivers;
    }
    event.focus = nullptr;
    touch_.emit(event);
    return receivers;
}

void TouchRouter::deliver_tap(const std::vector<Node>& targets, Vec2 position, double now_ms) {
    // Each tap is compared with the one just before: taps in one place at 1000, 1300 and 1600 ms
    // count 1, 2 and 3. The initial count of 0 makes the very first tap 1 either way.
    const bool follows =
        now_ms - last_tap_ms_ <= kDoubleTapMs && distance(position, last_tap_.position) <= kDoubleTapDistance;
    last_tap_ = {position, follows ? last_tap_.count + 1 : 1};
    last_tap_ms_ = now_ms;
    for (const Node& target : targets) {
        if (offer(target, target->tap_listeners(), last_tap_)) return;
    }
    tap_.emit(last_tap_);
}

}  // namespace kestrane
