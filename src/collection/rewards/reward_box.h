// A gift box that presents freshly unlocked cards: one tap opens it, the next puts it away. It stores nothing.
#pragma once

#include <functional>
#include <vector>

#include "collection/catalogue/catalogue.h"
#include "collection/rewards/effects.h"

namespace kestrane::collection {

/// A member of its scene. While it is shown, the screen below gets neither touches nor keys.
class RewardBox {
public:
    explicit RewardBox(Game& game);
    ~RewardBox();

    /// Opens on top of `parent`, whose coordinates must be the screen's. `pr` is called once the box has gone.
    void open(const Group& parent, std::vector<const Item*> cards, std::function<void()> pr);
    bool is_shown() const { return state_ != State::done; }

private:
    enum class State { appearing, ready, showing, closing, done };

    void settle();
    void on_tap();
    void reveal();
    void deal_cards();
    void shrink_away();
    void finish();
    void stop_glow();

    Game& game_;
    /// The show stands still while it shrinks away, so it has a scope of its own.
    Scope scope_, show_scope_;
    State state_ = State::done;
    std::vector<const Item*> cards_;
    std::function<void()> pr_;

    Group layer_, show_, sparkles_, hints_;
    Casket casket_;
};

}  // namespace kestrane::collection
