// The row of words under a screen's title, "levels / objects", of which one is chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/handle.h"

namespace kestrane {

/// Tabs count from 0.
class TabRow {
public:
    /// Begins at x `left`. A tap only tells `on_tap`; sounds and `select` are its business.
    TabRow(const Group& parent, double left, const std::vector<std::string>& labels,
           const std::function<void(int tab)>& on_tap);

    /// White on pink; a number that is no tab leaves none chosen.
    void select(int tab) const;
    /// Shows the first `count` tabs only.
    void show_first(int count) const;

    const Group& group() const { return group_; }
    const Text& label(int tab) const { return tabs_.at(tab).label; }
    int size() const { return static_cast<int>(tabs_.size()); }

private:
    struct Tab {
        /// With the "/" that leads to it.
        Group group;
        Shape box;
        Text label;
    };

    Group group_;
    std::vector<Tab> tabs_;
};

}  // namespace kestrane
