// The "2/5" under a list of pages.
#pragma once

#include <fmt/format.h>

#include "platform/display/leaves.h"

namespace kestrane::community {

/// An empty list has no label.
inline void show_page(const Text& label, int page, int page_count) {
    label->text = page_count > 0 ? fmt::format("{}/{}", page, page_count) : "";
}

}  // namespace kestrane::community
