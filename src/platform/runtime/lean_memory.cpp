/*
 * Sets glibc's mmap threshold explicitly, which also stops it growing by itself.
 */
#include "platform/runtime/lean_memory.h"

#include <malloc.h>

namespace kestrane {
namespace {

constexpr int kLargestKeptBlock = 128 << 10;

}  // namespace

void hand_back_large_blocks() {
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
}

}  // namespace kestrane
