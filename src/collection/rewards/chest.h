// A chest over the current screen: it unlocks itself, grants one reward, and goes at a tap.
#pragma once

#include <functional>

#include "collection/catalogue/draw.h"
#include "collection/rewards/effects.h"
#include "shell/server/probes.h"
#include "shell/ui/cover_layer.h"

namespace kestrane {
class Scene;
}

namespace kestrane::collection {

/// A member of its scene. While it is shown, the screen below gets neither touches nor keys.
class Chest {
public:
    explicit Chest(Scene& scene);

    /// Without a network the chest waits, closed, for another tap. `pr` is called once it has gone.
    void open(ChestKind kind, std::function<void()> pr = {});
    bool is_shown() const { return state_ != State::done; }

private:
    enum class State { waiting, opening, open, done };

    void on_tap();
    void bring_key();
    void turn_key();
    void reveal();
    void close();

    Game& game_;
    Scope scope_;
    State state_ = State::done;
    ChestKind kind_ = ChestKind::rare;
    std::function<void()> pr_;

    /// Its backdrop dims the counters too.
    CoverLayer cover_;
    Group layer_, sparkles_;
    Casket casket_;
    Image key_, lock_;
    Timer sparkle_timer_;
    ProbeHandle probe_;
};

}  // namespace kestrane::collection
