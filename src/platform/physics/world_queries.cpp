// The questions that a world answers without changing.
#include <set>

#include "platform/physics/engine.h"
#include "platform/physics/world.h"

namespace kestrane::physics {
namespace {

constexpr int kCircleCorners = 20;

// The engine reports fixtures in no set order. Returning the fraction cuts the ray off at this
// hit, so a later report can only be nearer and the last one kept is the nearest. -1 passes over a
// fixture and leaves the ray as it is.
struct NearestFixedSurface : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing, float fraction) override {
        constexpr float kIgnore = -1;
        // Kinematic bodies stay in, since forces do not move them either.
        if (fixture->IsSensor() || fixture->GetBody()->GetType() == b2_dynamicBody) return kIgnore;
        found = true;
        point = at;
        normal = facing;
        return fraction;
    }

    bool found = false;
    // Left unset by b2Vec2's constructor, so they mean something only once `found` is true.
    b2Vec2 point, normal;
};

// Gathers the bodies that one subject shape truly overlaps. The engine calls it for fixtures whose
// bounding boxes meet the queried box, which is only a rough choice, so the shapes themselves are
// tested here.
struct Overlaps : b2QueryCallback {
    bool ReportFixture(b2Fixture* other) override {
        b2Body* body = other->GetBody();
        const bool wanted = (other->GetFilterData().categoryBits & categories) != 0 && body != subject->GetBody();
        // The insertion comes last: a body noted before its shape was tested would be passed over
        // when another of its fixtures does overlap.
        if (wanted && overlaps(*other) && known.insert(body).second) bodies.emplace_back(BodyState::of(body).self);
        // Goes on with the query; false would end it.
        return true;
    }

    bool overlaps(const b2Fixture& other) const {
        for (int child = 0; child < other.GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(subject->GetShape(), subject_child, other.GetShape(), child,
                              subject->GetBody()->GetTransform(), other.GetBody()->GetTransform())) {
                return true;
            }
        }
        return false;
    }

    const b2Fixture* subject = nullptr;
    int subject_child = 0;
    std::uint16_t categories = 0;
    // Kept across the queries for all of the subject's fixtures, so that a body is listed once.
    std::set<const b2Body*> known;
    std::vector<Body> bodies;
};

std::vector<b2Vec2> corners_of(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    if (shape.GetType() == b2Shape::e_chain) {
        const auto& chain = static_cast<const b2ChainShape&>(shape);
        // A looped chain stores its first corner again at the end, which is left out: 4 corners
        // are held as 5.
        return {chain.m_vertices, chain.m_vertices + chain.m_count - 1};
    }
    if (shape.GetType() == b2Shape::e_edge) {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        return {edge.m_vertex1, edge.m_vertex2};
    }
    // A circle starts from its centre, so that a spoke shows how it turns.
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    std::vector<b2Vec2> corners{circle.m_p};
    // Runs to 20 inclusive, so the last point falls on the first and closes the rim: 22 corners
    // with the centre.
    for (int i = 0; i <= kCircleCorners; ++i) {
        corners.push_back(circle.m_p + Engine::to_engine(Vec2{circle.m_radius, 0}.rotated(360.0 * i / kCircleCorners)));
    }
    return corners;
}

BodyType type_of(const b2Body& body) {
    if (body.GetType() == b2_staticBody) return BodyType::fixed;
    return body.GetType() == b2_kinematicBody ? BodyType::kinematic : BodyType::dynamic;
}

}  // namespace

std::optional<RayHit> World::cast_ray(Vec2 from, Vec2 to) const {
    if (!within_world(from) || !within_world(to)) return {};
    const b2Vec2 start = engine_->metres(from), end = engine_->metres(to);
    // Measured in metres, after rounding to single precision, because the engine cannot cast a ray
    // without length.
    if (b2Distance(start, end) <= b2_epsilon) return {};
    NearestFixedSurface surface;
    engine_->world.RayCast(&surface, start, end);
    if (!surface.found) return {};
    // The normal is a direction, so it is not scaled to points as the place is.
    return RayHit{engine_->points(surface.point), Engine::from_engine(surface.normal)};
}

std::vector<Body> World::overlapping(const Body& body, std::uint16_t categories) const {
    if (!body) return {};
    Overlaps overlaps;
    overlaps.categories = categories;
    for (const b2Fixture* fixture = body.state_->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        overlaps.subject = fixture;
        // A chain has one child for each segment, and each has its own bounds. Other shapes have
        // one.
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            overlaps.subject_child = child;
            b2AABB bounds;
            fixture->GetShape()->ComputeAABB(&bounds, fixture->GetBody()->GetTransform(), child);
            engine_->world.QueryAABB(&overlaps, bounds);
        }
    }
    // A member of a local variable is not moved on return by itself; without the move the list
    // would be copied.
    return std::move(overlaps.bodies);
}

std::vector<FixtureOutline> World::outlines() const {
    std::vector<FixtureOutline> outlines;
    for (const b2Body* body = engine_->world.GetBodyList(); body; body = body->GetNext()) {
        // Disabled bodies take no part in the simulation and are left out.
        if (!body->IsEnabled()) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            FixtureOutline& outline = outlines.emplace_back(FixtureOutline{{}, type_of(*body), fixture->IsSensor()});
            for (const b2Vec2 corner : corners_of(*fixture->GetShape())) {
                // Corners are in the body's frame and in metres: first placed in the world, then
                // turned into points.
                outline.corners.push_back(engine_->points(body->GetWorldPoint(corner)));
            }
        }
    }
    return outlines;
}

}  // namespace kestrane::physics
