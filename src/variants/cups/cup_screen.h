// The older cup screen: seven cups on a strip that pages sideways one at a time, each with its medals and progress.
// A cup opens the level grid under its own name.
#pragma once

#include <optional>

#include "shell/scene.h"
#include "variants/cups/cup_rules.h"

namespace kestrane::variants {

class CupScreen : public Scene {
public:
    explicit CupScreen(Game& game);

    double strip_x() const { return strip_->position.x; }

private:
    void add_cup(std::size_t index, const ExtraCounts& extra);
    void add_exits();
    void on_touch(const TouchEvent& touch);
    void open(const Cup& cup);

    const bool tablet_;
    Group strip_;
    std::vector<int> fingers_;
    std::optional<int> dragging_;
    double grip_ = 0, start_x_ = 0, grabbed_at_ = 0;
    bool accepts_taps_ = false;
};

}  // namespace kestrane::variants
