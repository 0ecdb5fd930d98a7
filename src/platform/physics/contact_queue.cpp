#include "platform/physics/contact_queue.h"

#include <algorithm>

#include "platform/core/console.h"
#include "platform/physics/engine.h"

namespace kestrane::physics {
namespace {

/// By index and by copy, since a listener may add another or remove the body, and its listeners with it.
template <class Event>
void call(const std::vector<std::function<void(const Event&)>>& listeners, const Event& event) {
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        console::guarded([&, listener = listeners[i]] { listener(event); });
    }
}

/// Points per second along the contact's normal; 0 for a sensor.
double closing_speed(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Body* first = contact.GetFixtureA()->GetBody();
    b2Body* second = contact.GetFixtureB()->GetBody();
    float fastest = 0;
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        const b2Vec2 approach = first->GetLinearVelocityFromWorldPoint(manifold.points[i]) -
                                second->GetLinearVelocityFromWorldPoint(manifold.points[i]);
        fastest = std::max(fastest, b2Dot(approach, manifold.normal));
    }
    return fastest * BodyState::of(first).engine->points_per_metre;
}

}  // namespace

ContactQueue::Pair ContactQueue::pair_of(b2Contact* contact) {
    const auto side = [](b2Fixture* fixture) {
        return Side{BodyState::of(fixture->GetBody()).self, fixture->GetUserData().pointer};
    };
    return {side(contact->GetFixtureA()), side(contact->GetFixtureB())};
}

/// The order depends on addresses, so it serves for looking up only: deliveries keep the engine's order.
ContactQueue::Pair ContactQueue::key_of(const Pair& pair) {
    return std::minmax(pair.first, pair.second);
}

void ContactQueue::BeginContact(b2Contact* contact) {
    Pair pair = pair_of(contact);
    const auto [entry, is_new] = touching_.try_emplace(key_of(pair), 0);
    ++entry->second;
    if (is_new) waiting_.push_back({Report::Kind::began, std::move(pair), closing_speed(*contact)});
}

void ContactQueue::EndContact(b2Contact* contact) {
    Pair pair = pair_of(contact);
    if (--touching_[key_of(pair)] == 0) waiting_.push_back({Report::Kind::ended, std::move(pair)});
}

void ContactQueue::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const auto listens = [](b2Fixture* fixture) { return !BodyState::of(fixture->GetBody()).impact_listeners.empty(); };
    if (impulse->count == 0 || !(listens(contact->GetFixtureA()) || listens(contact->GetFixtureB()))) return;
    const double force = *std::max_element(impulse->normalImpulses, impulse->normalImpulses + impulse->count);
    waiting_.push_back({Report::Kind::impact, pair_of(contact), force});
}

/// False when another fixture of the same pair took over within the step.
bool ContactQueue::has_parted(const Pair& pair) {
    const auto entry = touching_.find(key_of(pair));
    if (entry == touching_.end() || entry->second > 0) return false;
    touching_.erase(entry);
    return true;
}

void ContactQueue::deliver() {
    // Removing a body ends its contacts at once; those reports wait for the next step.
    delivering_.swap(waiting_);
    for (const Report& report : delivering_) {
        if (report.kind == Report::Kind::ended && !has_parted(report.pair)) continue;
        const auto tell = [&](const std::shared_ptr<BodyState>& self, const std::shared_ptr<BodyState>& other) {
            if (report.kind == Report::Kind::impact) {
                if (!self->impact_listeners.empty())
                    call(self->impact_listeners, {Body(self), Body(other), report.strength});
            } else {
                call(self->contact_listeners,
                     {Body(self), Body(other), report.kind == Report::Kind::began, report.strength});
            }
        };
        tell(report.pair.first.first, report.pair.second.first);
        tell(report.pair.second.first, report.pair.first.first);
    }
    delivering_.clear();
}

}  // namespace kestrane::physics
