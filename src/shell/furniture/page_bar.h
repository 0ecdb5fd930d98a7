// The thin bar under a list of pages, with a marker that shows which page is up.
#pragma once

#include "platform/time/scope.h"

namespace kestrane {

class PageBar {
public:
    PageBar(Scope& scope, const Group& parent);

    /// Pages count from 1. The marker glides there, or with no time jumps.
    void mark(int page, int page_count, double time_ms = 0) const;
    /// The page whose place on the bar lies at this x.
    static int page_at(double x, int page_count);

    const Group& group() const { return group_; }

private:
    Scope& scope_;
    Group group_;
    Shape marker_;
};

}  // namespace kestrane
