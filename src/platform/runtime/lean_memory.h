// How the program's allocator treats large blocks.
#pragma once

namespace kestrane {

/// Makes large blocks, such as the pixels of a picture, go straight back to the system when they are freed. By
/// default the allocator starts keeping them after the first one is freed, and a screen's pictures then stay
/// resident past its end. Call it first thing in `main`.
void hand_back_large_blocks();

}  // namespace kestrane
