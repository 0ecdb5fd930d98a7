// The row "today, week, month, all time" that folds out over the list of the most liked levels.
#pragma once

#include <functional>
#include <vector>

#include "shell/scene.h"

namespace kestrane::community {

class PeriodRow {
public:
    /// `list` makes room for the row while it is open; `indicator`, which would then stand under the bottom
    /// controls, fades out meanwhile.
    PeriodRow(Scene& scene, const Group& parent, Group list, Group indicator,
              const std::function<void(Period)>& on_choice);

    void toggle();
    bool is_open() const { return open_; }
    /// Moves `gWS.uploaded` by one period, without loading it.
    void step(int direction);

private:
    void paint() const;

    Scene& scene_;
    Group row_, list_, indicator_;
    std::vector<Shape> boxes_;
    bool open_ = false;
};

}  // namespace kestrane::community
