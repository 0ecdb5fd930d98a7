// Collects what the engine reports fixture by fixture during a step, and delivers it body by body afterwards.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kestrane::physics {

struct BodyState;

class ContactQueue : public b2ContactListener {
public:
    void deliver();

private:
    /// A body and one of its pieces.
    using Side = std::pair<std::shared_ptr<BodyState>, std::uintptr_t>;
    using Pair = std::pair<Side, Side>;

    struct Report {
        enum class Kind { began, ended, impact } kind;
        Pair pair;
        double strength = 0;  ///< the closing speed of a beginning, the force of an impact
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static Pair pair_of(b2Contact* contact);
    static Pair key_of(const Pair& pair);
    bool has_parted(const Pair& pair);

    /// How many fixtures touch, for every pair whose beginning has been reported and whose end has not.
    std::map<Pair, int> touching_;
    std::vector<Report> waiting_, delivering_;
};

}  // namespace kestrane::physics
