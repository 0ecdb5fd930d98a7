// Turns fixtures into the engine's shapes, keeping out everything that its assertions would abort on.
#include <algorithm>

#include "platform/physics/engine.h"

namespace kestrane::physics {
namespace {

/// Metres. The engine cannot tell closer corners apart.
constexpr double kShortestSide = 1.5 * b2_linearSlop;
/// The sine of the smallest turn at a polygon's corner that single precision still sees as one.
constexpr double kSmallestTurn = 1e-5;

class FixtureMaker {
public:
    FixtureMaker(const Engine& engine, b2Body& body, const Fixture& fixture) : engine_(engine), body_(body) {
        definition_.density = static_cast<float>(fixture.material.density);
        definition_.friction = static_cast<float>(fixture.material.friction);
        definition_.restitution = static_cast<float>(fixture.material.bounce);
        definition_.isSensor = fixture.sensor;
        definition_.filter.categoryBits = fixture.filter.category;
        definition_.filter.maskBits = fixture.filter.mask;
        definition_.userData.pointer = static_cast<std::uintptr_t>(fixture.piece);
    }

    bool operator()(const Circle& circle) {
        if (!within_world(circle.centre) || !within_world({circle.radius, 0})) return false;
        b2CircleShape shape;
        shape.m_p = engine_.metres(circle.centre);
        shape.m_radius = engine_.metres(circle.radius);
        return shape.m_radius >= kShortestSide && create(shape);
    }

    bool operator()(const Edge& edge) {
        const std::vector<Vec2> ends = distinct(rounded({edge.from, edge.to}));
        if (ends.size() < 2) return false;
        b2EdgeShape shape;
        shape.SetTwoSided(Engine::to_engine(ends[0]), Engine::to_engine(ends[1]));
        return create(shape);
    }

    bool operator()(const Loop& loop) {
        const std::vector<b2Vec2> corners = to_engine(distinct(rounded(loop.corners)));
        if (corners.size() < 3) return false;
        b2ChainShape shape;
        shape.CreateLoop(corners.data(), static_cast<int>(corners.size()));
        return create(shape);
    }

    bool operator()(const Polygon& polygon) {
        std::vector<b2Vec2> corners = to_engine(turning(distinct(convex_hull(rounded(polygon.corners)))));
        if (corners.size() < 3) return false;
        // A polygon with more corners than the engine takes becomes a fan of smaller ones.
        while (corners.size() >= 3) {
            const int count = std::min<int>(static_cast<int>(corners.size()), b2_maxPolygonVertices);
            b2PolygonShape shape;
            shape.Set(corners.data(), count);
            create(shape);
            corners.erase(corners.begin() + 1, corners.begin() + count - 1);
        }
        return true;
    }

private:
    /// In metres, as single precision will hold them; none if any lies outside the world.
    std::vector<Vec2> rounded(std::vector<Vec2> corners) const {
        if (!std::all_of(corners.begin(), corners.end(), within_world)) return {};
        for (Vec2& corner : corners) corner = Engine::from_engine(engine_.metres(corner));
        return corners;
    }

    /// Without the corners that crowd the one before, going round.
    static std::vector<Vec2> distinct(const std::vector<Vec2>& corners) {
        std::vector<Vec2> kept;
        for (const Vec2 corner : corners) {
            if (kept.empty() || distance(kept.back(), corner) > kShortestSide) kept.push_back(corner);
        }
        while (kept.size() > 1 && distance(kept.back(), kept.front()) <= kShortestSide) kept.pop_back();
        return kept;
    }

    /// Without the corners of a convex outline that all but lie on the line between their neighbours.
    static std::vector<Vec2> turning(std::vector<Vec2> corners) {
        for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
            const Vec2 before = corners[(i + corners.size() - 1) % corners.size()];
            const Vec2 after = corners[(i + 1) % corners.size()];
            const bool turns =
                cross((corners[i] - before).normalised(), (after - corners[i]).normalised()) > kSmallestTurn;
            if (turns && distance_to_segment(corners[i], before, after) > kShortestSide / 2) {
                ++i;
            } else {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            }
        }
        return corners;
    }

    static std::vector<b2Vec2> to_engine(const std::vector<Vec2>& corners) {
        std::vector<b2Vec2> converted(corners.size());
        std::transform(corners.begin(), corners.end(), converted.begin(), Engine::to_engine);
        return converted;
    }

    bool create(const b2Shape& shape) {
        definition_.shape = &shape;
        body_.CreateFixture(&definition_);
        return true;
    }

    const Engine& engine_;
    b2Body& body_;
    b2FixtureDef definition_;
};

}  // namespace

bool add_fixture(const Engine& engine, b2Body& body, const Fixture& fixture) {
    return std::visit(FixtureMaker(engine, body, fixture), fixture.geometry);
}

}  // namespace kestrane::physics
