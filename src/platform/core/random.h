// A seeded random generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace kestrane {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// A number from `low` up to, but not including, `high`.
    double uniform(double low = 0, double high = 1);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace kestrane
