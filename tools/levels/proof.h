// A proof that a level can be won: inputs held for whole ticks, kept as a driver script. See docs/levels.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/level.h"

namespace kestrane::levels {

/// Every input is held at least this long, as a person's finger would.
inline constexpr int kShortestHold = 6;
/// Ticks between entering the level and the first key: longer than the moments in which nothing counts.
inline constexpr int kWaitBeforeStart = 60;
/// Ticks after the last input, in which the finish menu comes.
inline constexpr int kWaitAfterEnd = 120;

struct Hold {
    int throttle = 0;  ///< 1 throttle, -1 brake
    int lean = 0;      ///< 1 forward, -1 back
    int ticks = kShortestHold;

    friend bool operator==(const Hold&, const Hold&) = default;
};

struct Proof {
    std::vector<Hold> holds;

    int ticks() const;
};

/// Ticks between the places of a run's path.
inline constexpr int kPathStep = 10;

/// What a run of a proof came to.
struct Outcome {
    bool finished = false;
    double result = 0;  ///< seconds, or points on a trick level
    int ticks = 0;      ///< from the start to the finish
    /// Where the rider was, from the start on, every `kPathStep` ticks: where the ride's camera looks.
    std::vector<Vec2> path;
};

/// The driver script, with a first comment that says what it proves.
std::string format_proof(const Proof& proof, std::string_view title, const Outcome& outcome);
/// Reads back what `format_proof` writes; throws `std::invalid_argument` for another script.
Proof parse_proof(std::string_view script);

struct TracePoint {
    double x = 0, y = 0;
    int stars = 0;
};

/// Where the vehicle stands once the whole proof has been ridden.
TracePoint trace_proof(const Level& level, const Proof& proof);

/// Rides the proof in the bare simulation, as the game would.
Outcome ride_proof(const Level& level, const Proof& proof);

}  // namespace kestrane::levels
