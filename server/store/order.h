// The direction of a sorted list.
#pragma once

namespace kestrane::backend {

enum class Order { ascending, descending };

}  // namespace kestrane::backend
