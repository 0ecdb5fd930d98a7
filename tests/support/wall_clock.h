// For the few tests that bound a wall-clock time: how the build under test runs against the usual one.
#pragma once

namespace kestrane::test {

#ifdef __SANITIZE_ADDRESS__
/// The sanitizers check every access and hold freed memory back a while, to catch its later use, and the game runs a
/// few times slower under them: a bound met in the usual build is met in theirs at this many times its length. The
/// faults that these bounds catch, a frame held up or a wait for a time-out, last seconds either way.
inline constexpr int kSlowdown = 4;
inline constexpr bool kFreedMemoryHeldBack = true;
#else
inline constexpr int kSlowdown = 1;
inline constexpr bool kFreedMemoryHeldBack = false;
#endif

/// A wall-clock bound of the usual build, as long as it is in the build under test.
constexpr auto in_this_build(auto bound) {
    return bound * kSlowdown;
}

}  // namespace kestrane::test
